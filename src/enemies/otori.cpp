#include "enemies/otori.h"

#include "shell/placeholder_trace.h"

void spawnAmbientOtori() { tracePlaceholder("spawnAmbientOtori"); }
void spawnOtoriA(float, float) { tracePlaceholder("spawnOtoriA"); }
void spawnOtoriB(float, float) { tracePlaceholder("spawnOtoriB"); }
