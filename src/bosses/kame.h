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

void updateKame();
void triggerKame();
// The whole ship, every part in one mode, its body's top left at (x, y); steps its clocks.
void drawKame(int mode, int x, int y);
