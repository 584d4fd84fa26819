#include "bosses/crawlers.h"

#include "shell/placeholder_trace.h"

CrawlerRecord hebiPool[HEBI_POOL_SIZE] = {};
CrawlerRecord mukadePool[MUKADE_POOL_SIZE] = {};
uint32_t lastHebiSpawnMs = 0;
uint32_t hebiMinuteSpawnMs = 0;
CrawlerRecord kuroHebi = {};

void triggerKuroHebi() { tracePlaceholder("triggerKuroHebi"); }
void spawnHebiEveryMinute() { tracePlaceholder("spawnHebiEveryMinute"); }
void spawnHebi(int32_t) { tracePlaceholder("spawnHebi"); }

void updateCrawlers() { tracePlaceholder("updateCrawlers"); }

void drawHebiSegment(uint16_t, float, float, float) { tracePlaceholder("drawHebiSegment"); }
void drawMukadeSegment(uint16_t, float, float, float) { tracePlaceholder("drawMukadeSegment"); }
void drawKuroHebiSegment(uint16_t, float, float, float) { tracePlaceholder("drawKuroHebiSegment"); }

void spawnMukade(float, float) { tracePlaceholder("spawnMukade"); }
