/*
 * Defines the craft flash and UFO records, zeroed and so inactive.
 */
#include "shell/effects_pending.h"

int32_t craftFlashActive = 0;
int32_t craftFlashFrame = 0;
UnmoRecord unmoMi = {};
UnmoRecord unmoKika = {};
UnmoRecord unmoIwa = {};
UnmoRecord ruinKodaizin = {};
