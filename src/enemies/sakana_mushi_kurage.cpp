/*
 * Both entry points just hand their names to tracePlaceholder.
 */
#include "enemies/sakana_mushi_kurage.h"

#include "shell/placeholder_trace.h"

void spawnSakanaFromEdge() { tracePlaceholder("spawnSakanaFromEdge"); }
void updateSakanaMushiKurage() { tracePlaceholder("updateSakanaMushiKurage"); }
