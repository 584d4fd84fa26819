/*
 * Holds the shared map origin, map size and weather values, zero or null until something sets
 * them, beside routines that only report their names. Nothing is drawn or loaded here, so a
 * composer call leaves the screen as it was.
 */
#include "shell/pending_field.h"

#include "shell/placeholder_trace.h"

PointF mapOrigin = {};
int32_t mapWidth = 0;
int32_t mapHeight = 0;
int32_t weatherCode = 0;
// Null until set, so test it before using it as text.
const char* weatherName = nullptr;

void drawFieldBackground() { tracePlaceholder("drawFieldBackground"); }
void composeKosameFrame() { tracePlaceholder("composeKosameFrame"); }
void composeArashiFrame() { tracePlaceholder("composeArashiFrame"); }
void composeKumoriFrame() { tracePlaceholder("composeKumoriFrame"); }
void composeOhyukiFrame() { tracePlaceholder("composeOhyukiFrame"); }
void composeKaiseiFrame() { tracePlaceholder("composeKaiseiFrame"); }
void composeAppareFrame() { tracePlaceholder("composeAppareFrame"); }
void composeHareFrame() { tracePlaceholder("composeHareFrame"); }
void composeBossStormFrame() { tracePlaceholder("composeBossStormFrame"); }
void composeKosameEventFrame() { tracePlaceholder("composeKosameEventFrame"); }
void composeRainFrame() { tracePlaceholder("composeRainFrame"); }
void composeEndingFrame() { tracePlaceholder("composeEndingFrame"); }
void loadMapFile() { tracePlaceholder("loadMapFile"); }
void convertMapChipTheme(int32_t mode) {
  (void)mode;
  tracePlaceholder("convertMapChipTheme");
}
