// Sprite routines of the carrier sheets: the SHIRO YAKKAI's parts, body and materialise layers
// (ImgBossA_*) and the YAKKAI's parts (ImgBossB_*). Each draws one cell with its top left at
// (x, y); the part cells follow the carriers' 0..123 animation cycle, where 123 shows the cell
// of 122, and any value past it keeps the cell of the routine's previous call.
#pragma once
#include <cstdint>

// The SHIRO YAKKAI.
void drawBossAPartA(int anim, float x, float y);                // the core
void drawBossAPartB(int anim, uint16_t row, float x, float y);  // plates A0..A3
void drawBossAPartC(int anim, uint16_t row, float x, float y);  // blocks B0..B3
void drawBossAPartD(int anim, float x, float y);                // bays C0..C7, the ZYAMA SHIRO's parts
void drawBossAPartE(int anim, uint16_t row, float x, float y);  // turrets D0..D11
void drawBossAPartF(int anim, uint16_t row, float x, float y);  // launchers E0..E7
// The 192 x 96 body every carrier shares.
void drawBossABody(float x, float y);
// The materialise layers: a blinking layer of six stages up and back down, and the last layer.
void drawBossALayerXa(int anim, uint16_t row, float x, float y);
void drawBossALayerXb(int anim, uint16_t row, float x, float y);

// The YAKKAI.
void drawBossBPartA(int anim, float x, float y);                // the core
void drawBossBPartB(int anim, uint16_t row, float x, float y);  // plates A0..A3
void drawBossBPartC(int anim, uint16_t row, float x, float y);  // blocks B0..B3
void drawBossBPartD(int anim, float x, float y);                // bays C0..C7, the ZYAMA's bays; even frames only
void drawBossBPartE(int anim, uint16_t row, float x, float y);  // turrets D0..D11
void drawBossBPartF(int anim, uint16_t row, float x, float y);  // launchers E0..E7
