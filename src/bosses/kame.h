// The KAME, a 24-part armoured ship that sails under the terrain.
#pragma once
#include <cstdint>

enum { KAME_PART_COUNT = 24 };

struct KameRecord {
  const char* name;
  float x;
  float y;
  float speed;
  int32_t state;
  int32_t partState[KAME_PART_COUNT];
  int32_t wreckHits;  // carried from mission to mission; only a new game clears it
  int32_t animCounterA;
  int32_t animCounterB;
  int32_t smokeCounter;
  int32_t totalHp;
  int32_t partHp[KAME_PART_COUNT];
  int32_t missileCounter;
  int32_t hatchCounter;
  int32_t bayCounter;
  int32_t cruiseCounter;
  int32_t headingRoll;
  uint32_t timerMs;
};

extern KameRecord kame;

// KAME states: the passing wreck and the fight come through the one-frame spawn.
enum : int32_t {
  KAME_ABSENT = 0,
  KAME_SPAWN = 1,
  KAME_FIGHTING = 2,
  KAME_FALLING = 3,
  KAME_FIGHT_WRECK = 4,
  KAME_PASSING_WRECK = 5,
  KAME_ASSEMBLY_START = 10,
  KAME_ASSEMBLING = 11,
  KAME_SLIDING_OFF = 12,
};
// The bomb hits that finish the passing wreck.
enum { KAME_WRECK_HITS_FULL = 5 };

void updateKame();
void triggerKame();
// A bomb or homing bomb of pool index slot on a standing hull plate: the plate's hit points
// and a seventh of the damage off the whole ship; the weapon is used up.
void damageKamePartByBomb(int* partHp, int slot);
// One release from a hatch (mode 0) or a bay (mode 1) at (x, y) while enable is 1.
void releaseFromKame(int mode, int enable, float x, float y);
// The hull's clock steps on odd frames and the lights' every frame, each wrapping.
void stepKameClocks();
// The whole ship, every part in one mode, its body's top left at (x, y); steps its clocks.
void drawKame(int mode, int x, int y);
