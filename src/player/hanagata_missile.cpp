#include "player/hanagata_missile.h"

HanagataMissile hanagataMissiles[HANAGATA_MISSILE_SLOT_COUNT] = {};
uint32_t hanagataTrailTime[HANAGATA_MISSILE_SLOT_COUNT] = {};
HanagataTrail hanagataTrails[HANAGATA_TRAIL_COUNT] = {};

void updateHanagataMissiles() {}
