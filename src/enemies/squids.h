// The squids IKA and MIDORI IKA: a body and four arms each, every part with its own hit
// points, box, sprite and weapon. They drift up and to the left across the wrapping world.
#pragma once
#include <cstdint>

enum { SQUID_POOL_SIZE = 64, SQUID_PART_COUNT = 5 };

enum {
  SQUID_BODY = 0,         // partAlive / partHp index of the body; 1..4 are the arms
  SQUID_BOX_SIZE = 75,    // the whole squid's box
  SQUID_LAST_FRAME = 83,  // animCounter runs 0..83
  SQUID_MISSILE_FRAMES = 120,
  SQUID_BULLET_FRAMES = 40,
};

enum : uint32_t {
  SQUID_SHOT_GATE_MS = 20,
  SQUID_CONTACT_GATE_MS = 500,
  SQUID_HAYABUSA_MS = 60000,
};

struct SquidRecord {
  const char* name;
  float x;
  float y;
  float speed;
  uint32_t state;  // 0 free, 2 active
  uint32_t partAlive[SQUID_PART_COUNT];
  int32_t partHp[SQUID_PART_COUNT];
  int32_t animCounter;
  uint32_t lastHitMs;
  uint32_t lastContactMs;
  uint32_t hayabusaMs;
  uint32_t armReleaseMs[2];  // the HOSHI of arm 3 and of arm 4
  int32_t missileCounter;
  int32_t bulletCounter;
};

extern SquidRecord ikaPool[SQUID_POOL_SIZE];
extern SquidRecord midoriIkaPool[SQUID_POOL_SIZE];
// The next squid comes when the kill count reaches this many kill steps.
extern int32_t ikaThresholdIndex;

void spawnIka();
void spawnMidoriIka();
// A squid for every kill step reached, and one frame of both pools.
void spawnIkaByKillCount();
void updateSquids();
void updateIka();
void updateMidoriIka();

// The still figures of the cast roll; they step the counter of record 0 of their pool.
void drawIkaFigure(int32_t showName, float x, float y);
void drawMidoriIkaFigure(int32_t showName, float x, float y);
