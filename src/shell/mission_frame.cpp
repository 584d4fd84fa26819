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
  if (code >= WEATHER_KOSAME && code < WEATHER_ARASHI) {
    composeKosameFrame();
  } else if (code >= WEATHER_ARASHI && code < WEATHER_KUMORI) {
    composeArashiFrame();
  } else if (code >= WEATHER_KUMORI && code < WEATHER_OHYUKI) {
    composeKumoriFrame();
  } else if (code == WEATHER_OHYUKI) {
    composeOhyukiFrame();
  } else if (code >= WEATHER_KAISEI && code < WEATHER_APPARE) {
    composeKaiseiFrame();
  } else if (code == WEATHER_APPARE) {
    composeAppareFrame();
  } else if (code >= WEATHER_HARE && code < WEATHER_ROLL_RANGE) {
    composeHareFrame();
  } else if (code == WEATHER_BOSS_STORM) {
    composeBossStormFrame();
  } else if (code == WEATHER_KOSAME_EVENT) {
    composeKosameEventFrame();
  } else if (code == WEATHER_RAIN) {
    composeRainFrame();
  } else if (code == WEATHER_ENDING) {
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
  // Blinks at half the frame rate, above the panels, right of the sea base.
  if (kaizyouKichiPresent == 1 && frameParity == 0)
    drawTextA6(screenSurface, kaizyouKichiOffset.x + KAIZYOU_KICHI_LABEL_DX + KAIZYOU_KICHI_X,
               kaizyouKichiOffset.y + KAIZYOU_KICHI_Y, "KAIZYOU KICHI");
}
