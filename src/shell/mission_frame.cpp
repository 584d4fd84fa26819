#include "shell/mission_frame.h"

#include "bosses/crawlers.h"
#include "bosses/kame.h"
#include "bosses/lasubosu.h"
#include "bosses/yakkai.h"
#include "bosses/zyama.h"
#include "shell/game_state.h"
#include "screens/mission_progress.h"
#include "shell/text.h"

namespace {

// Each composer draws its under-layers, the terrain, runs the enemy dispatcher (and with it
// the player step) and draws its over-layers. A code outside the table runs none of that.
void runWeatherComposer() {
  const int32_t code = weatherCode;
  if (code >= 0 && code <= 2) {
    composeKosameFrame();
  } else if (code >= 3 && code <= 4) {
    composeArashiFrame();
  } else if (code >= 5 && code <= 6) {
    composeKumoriFrame();
  } else if (code == 7) {
    composeOhyukiFrame();
  } else if (code >= 8 && code <= 12) {
    composeKaiseiFrame();
  } else if (code == 13) {
    composeAppareFrame();
  } else if (code >= 14 && code <= 23) {
    composeHareFrame();
  } else if (code == 43) {
    composeBossStormFrame();
  } else if (code == 45) {
    composeKosameEventFrame();
  } else if (code == 47) {
    composeRainFrame();
  } else if (code == 48) {
    composeEndingFrame();
  }
}

}  // namespace

void runMissionFrame() {
  drawFieldBackground();
  updateGiantFlyby();
  updateKame();
  triggerLasubosu();
  runWeatherComposer();
  triggerKuroHebi();
  triggerZyamaShiro();
  triggerShiroYakkai();
  triggerKame();
  checkKosameEvent();
  updateMissionProgress();
  drawStatusPanels();
  // Blinks at half the frame rate, above the panels, 24 pixels right of the sea base.
  if (kaizyouKichiPresent == 1 && frameParity == 0)
    drawTextA6(screenSurface, kaizyouKichiOffset.x + 24.0f + 288.0f, kaizyouKichiOffset.y + 213.0f, "KAIZYOU KICHI");
}
