// The crawlers HEBI, MUKADE and the KURO HEBI boss: a head and twelve trailing segments.
#pragma once
#include <cstdint>

enum { HEBI_POOL_SIZE = 16, MUKADE_POOL_SIZE = 128, CRAWLER_SEGMENT_COUNT = 13 };

struct CrawlerRecord {
  const char* name;
  float segX[CRAWLER_SEGMENT_COUNT];
  float segY[CRAWLER_SEGMENT_COUNT];
  float segAngle[CRAWLER_SEGMENT_COUNT];
  float aimAngle;
  float turnRate;
  float speed;
  int32_t state;
  int32_t phaseCounter;
  int32_t hp;
  int32_t mode;
  uint32_t timerMs;
  uint32_t contactMs;
  uint32_t birthMs;
  uint32_t modeRollMs;
  uint32_t historyMs;
  uint32_t bulletCounter;
  uint32_t missileCounter;
};

extern CrawlerRecord hebiPool[HEBI_POOL_SIZE];
extern CrawlerRecord mukadePool[MUKADE_POOL_SIZE];
extern uint32_t lastHebiSpawnMs;
extern uint32_t hebiMinuteSpawnMs;

// KURO HEBI: 5 done with its UFO collected, the one state a launch keeps.
enum { KURO_HEBI_DONE = 5 };
extern CrawlerRecord kuroHebi;

void triggerKuroHebi();
void spawnHebiEveryMinute();
void spawnHebi(int32_t force);

// One frame of HEBI, MUKADE and KURO HEBI.
void updateCrawlers();

// One segment: row is the source y (0 head, then the body cells, the tail last).
void drawHebiSegment(uint16_t row, float x, float y, float angleDeg);
void drawMukadeSegment(uint16_t row, float x, float y, float angleDeg);
void drawKuroHebiSegment(uint16_t row, float x, float y, float angleDeg);

// A MUKADE released where a squid burst; whatever the mission phase.
void spawnMukade(float x, float y);
