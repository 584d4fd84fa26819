// Stand-ins for the field's terrain map, weather and frame composers, which the field
// subsystem is building now. Removed when the real ones land.
#pragma once
#include <cstdint>

#include "field/air_particles.h"
#include "field/dust_specks.h"
#include "shell/coordinates.h"

extern PointF mapOrigin;
extern int32_t mapWidth;
extern int32_t mapHeight;
extern int32_t weatherCode;
extern const char* weatherName;

void drawFieldBackground();
void composeKosameFrame();
void composeArashiFrame();
void composeKumoriFrame();
void composeOhyukiFrame();
void composeKaiseiFrame();
void composeAppareFrame();
void composeHareFrame();
void composeBossStormFrame();
void composeKosameEventFrame();
void composeRainFrame();
void composeEndingFrame();
void loadMapFile();
void convertMapChipTheme(int32_t mode);
