#include "enemies/facilities.h"

#include "shell/placeholder_trace.h"

FacilityRecord shireitouTable[FACILITY_TABLE_SIZE] = {};
FacilityRecord kouzyouTable[FACILITY_TABLE_SIZE] = {};
FacilityRecord kuukouTable[FACILITY_TABLE_SIZE] = {};
FacilityRecord minatoTable[FACILITY_TABLE_SIZE] = {};
FacilityRecord soukoTable[FACILITY_TABLE_SIZE] = {};
FacilityRecord isekiTable[FACILITY_TABLE_SIZE] = {};
FacilityRecord gohreathTable[FACILITY_TABLE_SIZE] = {};
HonkyochiRecord honkyochi = {};

int32_t shireitouCount = 0;
int32_t kouzyouCount = 0;
int32_t kuukouCount = 0;
int32_t minatoCount = 0;
int32_t soukoCount = 0;
int32_t gohreathCount = 0;
int32_t gohreathPlacedTotal = 0;
int32_t missionGohreathDestroyed = 0;
uint32_t facilityProductionDelayMs = 0;
uint32_t carrierProductionDelayMs = 0;

void placeShireitou(int32_t asRuin, int32_t tileX, int32_t tileY) { (void)asRuin, (void)tileX, (void)tileY; }
void placeKouzyou(int32_t asRuin, int32_t tileX, int32_t tileY) { (void)asRuin, (void)tileX, (void)tileY; }
void placeKuukou(int32_t asRuin, int32_t tileX, int32_t tileY) { (void)asRuin, (void)tileX, (void)tileY; }
void placeMinato(int32_t asRuin, int32_t tileX, int32_t tileY) { (void)asRuin, (void)tileX, (void)tileY; }
void placeSouko(int32_t tileX, int32_t tileY) { (void)tileX, (void)tileY; }
void placeIseki(int32_t tileX, int32_t tileY) { (void)tileX, (void)tileY; }
void placeGohreath(int32_t tileX, int32_t tileY) { (void)tileX, (void)tileY; }

void updateFacilities() { tracePlaceholder("updateFacilities"); }
