#include "enemies/sakana_mushi_kurage.h"

#include "shell/placeholder_trace.h"

void spawnSakana(float, float) { tracePlaceholder("spawnSakana"); }
void spawnKurage(float, float) { tracePlaceholder("spawnKurage"); }
void spawnSakanaFromEdge() { tracePlaceholder("spawnSakanaFromEdge"); }
void updateSakanaMushiKurage() { tracePlaceholder("updateSakanaMushiKurage"); }
