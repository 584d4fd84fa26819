// The fighters ZAKO, HAYABUSA and MANZI.
#pragma once

void spawnZakoFromEdge();
void spawnHayabusaFromEdge();
void spawnManziFromEdge();
void updateManzi();
void updateZako();
void updateHayabusa();
