// The OTORI pools' ambient spawner.
#pragma once

void spawnAmbientOtori();
void spawnOtoriA(float x, float y);
void spawnOtoriB(float x, float y);
