// The surface kinds SAKANA, MUSHI and KURAGE.
#pragma once

void spawnSakana(float x, float y);
void spawnSakanaFromEdge();
void spawnKurage(float x, float y);
// One frame of all three pools.
void updateSakanaMushiKurage();
