// The crawlers HEBI, MUKADE and the KURO HEBI boss: a head and twelve segments that trail along
// the path the head has flown.
#pragma once

#include <cstdint>

enum { HEBI_POOL_SIZE = 16, MUKADE_POOL_SIZE = 128, CRAWLER_SEGMENT_COUNT = 13 };

struct CrawlerRecord {
  const char* name;
  float segX[CRAWLER_SEGMENT_COUNT];  // 0 the head, 12 the tail
  float segY[CRAWLER_SEGMENT_COUNT];
  float segAngle[CRAWLER_SEGMENT_COUNT];  // degrees, 0 along +x, 90 down
  float aimAngle;
  float turnRate;
  float speed;
  int32_t state;
  int32_t phaseCounter;
  int32_t hp;
  int32_t mode;  // MUKADE: 0 goes for the sea base, 1..23 roams and hunts the craft
  uint32_t timerMs;
  uint32_t contactMs;
  uint32_t birthMs;
  uint32_t modeRollMs;
  uint32_t historyMs;
  uint32_t bulletCounter;
  uint32_t missileCounter;
};

// HEBI and MUKADE: 0 free, 1 entering, 2 fighting; a MUKADE leaves through 3.
enum { CRAWLER_FREE = 0, CRAWLER_ENTERING = 1, CRAWLER_FIGHTING = 2, MUKADE_LEAVING = 3 };
enum : uint32_t {
  HEBI_UNFORCED_INTERVAL_MS = 1200000,
  HEBI_MINUTE_INTERVAL_MS = 60000,
  MUKADE_LIFE_MS = 300000,
  MUKADE_MODE_ROLL_MS = 90000,
};

extern CrawlerRecord hebiPool[HEBI_POOL_SIZE];
extern CrawlerRecord mukadePool[MUKADE_POOL_SIZE];
extern uint32_t lastHebiSpawnMs;
extern uint32_t hebiMinuteSpawnMs;

// KURO HEBI: 0 absent, 1 start requested, 10 warning, 2 fighting, 4 beaten in area A with its
// UFO out, 5 done with the UFO collected (the one state a launch keeps), 6 done with the UFO
// missed, -1 beaten in area C.
enum {
  KURO_HEBI_ABSENT = 0,
  KURO_HEBI_STARTING = 1,
  KURO_HEBI_FIGHTING = 2,
  KURO_HEBI_UFO_OUT = 4,
  KURO_HEBI_DONE = 5,
  KURO_HEBI_UFO_MISSED = 6,
  KURO_HEBI_WARNING = 10,
  KURO_HEBI_BEATEN_IN_RUIN = -1,
};
enum { KURO_HEBI_WARNING_BEATS = 45 };
enum : uint32_t { KURO_HEBI_BEAT_MS = 300 };
extern CrawlerRecord kuroHebi;

// Screen zones, tested on the head.
bool inCrawlerVisibleZone(float x, float y);
bool inCrawlerOuterZone(float x, float y);
bool inHebiInnerZone(float x, float y);
bool inMukadeInnerZone(float x, float y);

// The turning step toward (px, py) at rate degrees, on frames with frameParity 0 only. The sea
// base variant leaves a head pointing straight away from the point unchanged.
void turnCrawlerToward(CrawlerRecord& c, float px, float py, float rate, bool seaBaseVariant);

// Force 1 spawns whatever the area and the slow timer; any force needs a playing mission.
void spawnHebi(int32_t force);
// Whatever the mission phase.
void spawnMukade(float x, float y);
void spawnHebiEveryMinute();

void triggerKuroHebi();
void updateKuroHebi();
void updateHebi();
void updateMukade();

// One frame of HEBI, MUKADE and KURO HEBI, with the slow HEBI timer.
void updateCrawlers();

// One segment: row is the source y (0 head, then the body cells, the tail last); the column
// comes from the angle, and an angle outside 0..360 keeps the previous call's column.
void drawKuroHebiSegment(uint16_t row, float x, float y, float angleDeg);
void drawHebiSegment(uint16_t row, float x, float y, float angleDeg);
void drawMukadeSegment(uint16_t row, float x, float y, float angleDeg);
