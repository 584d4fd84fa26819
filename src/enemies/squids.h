// The squids IKA and MIDORI IKA: a body and four arms each.
#pragma once
#include <cstdint>

enum { SQUID_POOL_SIZE = 64, SQUID_PART_COUNT = 5 };

struct SquidRecord {
  const char* name;
  float x;
  float y;
  float speed;
  uint32_t state;
  uint32_t partAlive[SQUID_PART_COUNT];
  int32_t partHp[SQUID_PART_COUNT];
  int32_t animCounter;
  uint32_t lastHitMs;
  uint32_t lastContactMs;
  uint32_t hayabusaMs;
  uint32_t armReleaseMs[2];
  int32_t missileCounter;
  int32_t bulletCounter;
};

extern SquidRecord ikaPool[SQUID_POOL_SIZE];
extern SquidRecord midoriIkaPool[SQUID_POOL_SIZE];
// The next squid comes when the kill count reaches this many kill steps.
extern int32_t ikaThresholdIndex;

// A squid for every kill step reached, and one frame of both pools.
void spawnIkaByKillCount();
void updateSquids();
