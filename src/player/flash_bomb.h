// The FLASH BOMB on button 4: kills or wounds every enemy near the view in one step.
#pragma once
#include <cstdint>

extern uint32_t flashButtonTime;  // last use or refusal; 0 while buttons 3 and 4 are up

enum { FLASH_BUTTON_REPEAT_MS = 500 };

// What the blast does to a whole object or a carrier's core.
enum {
  FLASH_KIND_PROJECTILE = 0,     // enemy missiles: killed, no class counter
  FLASH_KIND_KIRAI = 1,          // DANGO, HOSHI
  FLASH_KIND_DUMMY = 2,          // both OTORI pools
  FLASH_KIND_FIGHTER = 3,        // ZAKO, HAYABUSA, MANZI, MUKADE
  FLASH_KIND_SHIP = 4,           // SAKANA
  FLASH_KIND_TANK = 5,           // MUSHI
  FLASH_KIND_BODY = 6,           // SU and SHIRO SU bodies, HEBI: halved
  FLASH_KIND_ZYAMA_CORE = 7,     // halved
  FLASH_KIND_YAKKAI_CORE = 8,    // halved
  FLASH_KIND_KURO_HEBI = 9,      // x 0.8
  FLASH_KIND_SHIRO_YAKKAI = 10,  // x 0.8
  FLASH_KIND_KURAGE = 11,        // killed, a KIRAI
  FLASH_KIND_SEA = 12,           // SAME, SYACHI, KAZIKI, KUZIRA: halved
  FLASH_KIND_SHURIKEN = 13,      // killed, a KIRAI like every other shuriken removal
};

// Turret kinds: ZYAMA, ZYAMA SHIRO, SU, SHIRO SU parts.
enum { FLASH_TURRET_ZYAMA, FLASH_TURRET_ZYAMA_SHIRO, FLASH_TURRET_SU, FLASH_TURRET_SHIRO_SU };

// Carrier part kinds: YAKKAI's groups 3, 1 and 2, 4, 5, then SHIRO YAKKAI's.
enum {
  FLASH_YAKKAI_GROUP_3,
  FLASH_YAKKAI_GROUPS_1_2,
  FLASH_YAKKAI_GROUP_4,
  FLASH_YAKKAI_GROUP_5,
  FLASH_SHIRO_YAKKAI_GROUP_3,
  FLASH_SHIRO_YAKKAI_GROUPS_1_2,
  FLASH_SHIRO_YAKKAI_GROUP_4,
  FLASH_SHIRO_YAKKAI_GROUP_5,
};

void useFlashBomb();
void runFlashBombBlast();
void blastObject(int kind, int* state, float* x, float* y, int* hp);
void blastObjectPart(int* state, float* x, float* y);
void blastTurret(int kind, int* partAlive, int position, float* x, float* y, int* partHp);
void blastSubPart(int kind, int* partAlive, int position, float* x, float* y, int* partHp);
