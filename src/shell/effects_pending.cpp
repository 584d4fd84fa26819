#include "shell/effects_pending.h"

ScrollDelta scrollDeltaDiv15 = {0, 0};
ScrollDelta scrollDeltaDiv30 = {0, 0};
float playerEnergy = 0;
int32_t craftFlashActive = 0;
int32_t craftFlashFrame = 0;
UnmoRecord unmoMi = {};
UnmoRecord unmoKika = {};
UnmoRecord unmoIwa = {};
UnmoRecord ruinKodaizin = {};
