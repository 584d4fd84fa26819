/*
 * Announces new technologies one at a time, using each technology's own state variable as the
 * progress of its message: a shot at 1 goes to 2 when its text starts and to 3 after 7800 ms.
 */
#include "player/tech_messages.h"

#include <cstdint>

#include "player/player_state.h"
#include "player/ufos.h"
#include "shell/frame_pacer.h"
#include "shell/main_loop.h"
#include "shell/text.h"

struct TechnologyMessage {
  int32_t* state;
  int32_t acquired;  // then acquired + 1 on show, acquired + 2 done
  const char* heading;
  const char* name;
};

static const char* const UTYUU = "UTYUU NO TECHNOLOGY GETTO!!";
static const char* const KODAI = "KODAI NO TECHNOLOGY GETTO!!";

static const TechnologyMessage technologyMessages[] = {
    {&unmoMi.state, UNMO_TOUCHED, UTYUU, "QUICK TURN"},
    {&unmoKika.state, UNMO_TOUCHED, UTYUU, "SUTEKI SHIELD"},
    {&unmoIwa.state, UNMO_TOUCHED, UTYUU, "KANTSUU BULLET"},
    {&techTebureShot, 1, KODAI, "TEBURE SHOT"},
    {&techHomingBomb, 1, KODAI, "HOMING BOMB"},
    {&techCustomEngine, 1, KODAI, "CUSTOM ENGINE"},
    {&techTedareShot, 1, KODAI, "TEDARE SHOT"},
};

void showTechnologyMessages() {
  // Skipping odd frames makes the text blink.
  if (frameParity == 1) return;
  for (const TechnologyMessage& m : technologyMessages) {
    if (*m.state == m.acquired) {
      techMessageStart = nowMs;
      *m.state = m.acquired + 1;
      // Only the first unfinished row is served per call, so later ones wait in their acquired
      // state. That lets all rows share techMessageStart.
      return;
    }
    if (*m.state == m.acquired + 1) {
      if (nowMs - techMessageStart <= TECH_MESSAGE_MS) {
        drawTextB6(screenSurface, 264, 200, "%s", m.heading);
        drawTextA6(screenSurface, 264, 206, "%s", m.name);
      } else {
        *m.state = m.acquired + 2;
      }
      return;
    }
  }
}
