// The middle of every mission frame, one composer per weather: its under-layers, the terrain
// map, the enemy dispatcher, then its over-layers.
#pragma once

void composeKosameFrame();       // 0..2
void composeArashiFrame();       // 3..4
void composeKumoriFrame();       // 5..6
void composeOhyukiFrame();       // 7
void composeKaiseiFrame();       // 8..12
void composeAppareFrame();       // 13
void composeHareFrame();         // 14..23
void composeBossStormFrame();    // 43
void composeKosameEventFrame();  // 45
void composeRainFrame();         // 47
void composeEndingFrame();       // 48
