// The surface kinds SAKANA, MUSHI and KURAGE.
#pragma once

void spawnSakanaFromEdge();
// One frame of all three pools.
void updateSakanaMushiKurage();
