#include "player/ufos.h"

UnmoRecord unmoMi = {};
UnmoRecord unmoKika = {};
UnmoRecord unmoIwa = {};
UnmoRecord ruinKodaizin = {};
int32_t& kodaizinIsekiIndex = ruinKodaizin.extraB;

int32_t unmoEventState = 0;
uint32_t unmoEventTime = 0;
int8_t unmoPower = 0;
int32_t kodaiTechCount = 0;
int32_t kodaizinAllyCount = 0;

void updateUnmoEvents() {}
