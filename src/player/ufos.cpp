/*
 * Runs the three UFOs and the ruin's KODAIZIN, from wandering and being touched by the craft to
 * the UFOs' gathering and farewell. The UFOs share one state machine, updateUfo, fed by a UfoKind
 * each; the KODAIZIN has its own states on the same record type. updateUnmoEvents chooses by area
 * between the gathering, the farewell and the plain update, and then runs the KODAIZIN in every
 * case. A touch leaves a state that showTechnologyMessages carries on from. The hum plays on one
 * channel shared by all four, so each record's soundState tells whether it started it.
 */
#include "player/ufos.h"

#include <SDL.h>

#include "bosses/crawlers.h"
#include "bosses/yakkai.h"
#include "bosses/zyama.h"
#include "player/kodaizin_allies.h"
#include "player/player_state.h"
#include "player/scanner_labels.h"
#include "player/sprite_blit.h"
#include "screens/campaign_state.h"
#include "shell/effect_pool.h"
#include "shell/effect_sprites.h"
#include "shell/frame_pacer.h"
#include "shell/hit_tests.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/motion.h"
#include "shell/platform/platform.h"
#include "shell/screen_boxes.h"
#include "shell/sound_bank.h"
#include "shell/text.h"

UnmoRecord unmoMi = {};
UnmoRecord unmoKika = {};
UnmoRecord unmoIwa = {};
UnmoRecord ruinKodaizin = {};
// An alias into the record, so resetting ruinKodaizin as a whole resets this index too.
int32_t& kodaizinIsekiIndex = ruinKodaizin.extraB;

// Entries 0 to 2 belong to the UFOs by their wanderIndex, entry 3 to the KODAIZIN.
int32_t unmoWanderDir[4] = {};
uint32_t unmoWanderTime[4] = {};

int32_t unmoEventState = UNMO_EVENT_NONE;
uint32_t unmoEventTime = 0;
int8_t unmoPower = 0;
int32_t kodaiTechCount = 0;
int32_t kodaizinAllyCount = 0;

namespace {

enum { KODAIZIN_WANDER_INDEX = 3, KODAIZIN_APPEARING_LAST_FRAME = 80, UNMO_LAST_FRAME = 32 };
enum { GATHERING_MS = 8000, FAREWELL_STEP_MS = 200 };
enum { VOICE_CHANNEL = 6, EXPLOSION_CHANNEL = 5 };
const float GATHERING_ENERGY = 1000.0f;

// One row of a wander table: the step of one frame, with the terrain layer's delta added on
// the axes marked.
struct WanderStep {
  float dx;
  float dy;
  bool layerX;
  bool layerY;
};

const WanderStep unmoMiWander[6] = {
    {-0.75f, 0.5f, false, false}, {-0.5f, -0.75f, false, false}, {0.5f, -1.0f, false, true},
    {1.0f, -0.5f, true, false},   {1.5f, -0.75f, true, false},   {-0.75f, -0.5f, false, true},
};
const WanderStep unmoKikaWander[6] = {
    {-0.75f, -0.5f, false, true}, {-0.5f, -0.5f, false, false}, {0.5f, -1.0f, false, true},
    {1.0f, -0.5f, true, false},   {1.5f, 0.5f, true, false},    {0.75f, -0.5f, false, false},
};
const WanderStep unmoIwaWander[6] = {
    {-0.75f, -0.5f, false, true}, {-0.5f, -0.5f, false, false}, {0.5f, -1.0f, false, true},
    {1.0f, -0.5f, true, false},   {1.5f, 0.5f, true, false},    {-0.75f, -0.5f, false, false},
};
const WanderStep kodaizinAppearingWander[6] = {
    {-0.5f, 0.25f, false, false},  {-0.25f, 0.25f, false, false}, {0.25f, -0.75f, false, false},
    {0.75f, -0.25f, false, false}, {1.0f, -0.25f, false, false},  {-0.5f, 0.25f, false, false},
};
const WanderStep kodaizinWaitingWander[6] = {
    {-0.5f, -0.5f, false, true}, {-0.25f, -0.25f, false, false}, {0.25f, -1.0f, false, true},
    {1.0f, -0.5f, true, false},  {1.5f, 0.25f, true, false},     {-0.5f, -0.25f, false, false},
};

// What sets one UFO apart: its boss (where it starts, whose timer its countdown reads), its
// wander table, and whether it hums while gathered.
struct UfoKind {
  UnmoRecord* record;
  int wanderIndex;
  const char* name;
  void (*draw)(int32_t frame, float x, float y);
  const WanderStep* wander;
  // Read only at release: the UFO starts at the boss's position of that moment plus the offset.
  const float* bossX;
  const float* bossY;
  float offsetX;
  float offsetY;
  // Read on every visible frame, so the countdown follows the boss's timer and not the record's
  // appearTime.
  const uint32_t* bossTimer;
  bool humsWhenGathered;
};

// clang-format off
const UfoKind unmoMiKind = {&unmoMi, 0, "UNMO MI", drawUnmoMiSprite, unmoMiWander,
                            &kuroHebi.segX[0], &kuroHebi.segY[0], 0.0f, 0.0f, &kuroHebi.timerMs, true};
// clang-format on
// clang-format off
const UfoKind unmoKikaKind = {&unmoKika, 1, "UNMO KIKA", drawUnmoKikaSprite, unmoKikaWander,
                              &shiroYakkai.x, &shiroYakkai.y, 84.0f, 36.0f, &shiroYakkai.timerMs, false};
// clang-format on
// clang-format off
const UfoKind unmoIwaKind = {&unmoIwa, 2, "UNMO IWA", drawUnmoIwaSprite, unmoIwaWander,
                             &zyamaShiro.x, &zyamaShiro.y, 24.0f, 12.0f, &zyamaShiro.timerMs, false};
// clang-format on

bool inView(const UnmoRecord& r) { return insideScreenWindow(r.x, r.y); }

// Every 1000 ms a new direction (and no step that frame), otherwise a step of its row; then
// the world wrap.
void wander(int index, const WanderStep* table, UnmoRecord& r) {
  if (nowMs - unmoWanderTime[index] >= UNMO_WANDER_MS) {
    // The draw must match the six rows of each wander table.
    unmoWanderDir[index] = gameRand() % 6;
    unmoWanderTime[index] = nowMs;
  } else if (unmoWanderDir[index] >= 0 && unmoWanderDir[index] < 6) {
    const WanderStep& s = table[unmoWanderDir[index]];
    // With a layer delta of 1.2, row 3 of unmoMiWander moves x by 1.2 + 1.0 = 2.2 and y by its
    // plain -0.5.
    r.x += s.layerX ? scrollDeltaDiv30.x + s.dx : s.dx;
    r.y += s.layerY ? scrollDeltaDiv30.y + s.dy : s.dy;
  }
  wrapWorldPosition(&r.x, &r.y);
}

void startHum(UnmoRecord& r) {
  // The sound loops, so it is started once and not again on each visible frame.
  if (r.soundState != UNMO_SOUND_QUIET) return;
  playSe(SE_UNMOUFO, -1, UNMO_HUM_CHANNEL);
  r.soundState = UNMO_SOUND_HUMMING;
}

void drawCountdown(const UnmoRecord& r, uint32_t since) {
  drawTextA6(screenSurface, r.x + 24.0f, r.y + 6.0f, "ENERGY");
  // 12345 ms after the start this gives 29 - 12 = 17. The digits after the point are random
  // flicker, not measured time.
  const int32_t seconds = 29 - int32_t((nowMs - since) / 1000u);
  drawTextA6(screenSurface, r.x + 24.0f, r.y + 12.0f, "%d.%d", seconds, gameRand() % 99);
}

void stepAnim(UnmoRecord& r) { r.anim = r.anim < UNMO_LAST_FRAME ? r.anim + 1 : 0; }

bool touchesCraft(const UnmoRecord& r) {
  SDL_Rect box = {toCoordinate16(r.x), toCoordinate16(r.y), UNMO_SIZE, UNMO_SIZE};
  return overlapsPlayer(&box) == 1;
}

void markTouched(UnmoRecord& r) {
  r.anim = 0;
  r.touched = 1;
  // The touched state no longer runs the code that would stop the looping hum, so it has to be
  // halted here.
  silenceUnmoHum(r);
}

void updateUfo(const UfoKind& k) {
  UnmoRecord& r = *k.record;
  switch (r.state) {
    // Lasts one update: the record is set up here and first moves and shows on the next one.
    case UNMO_RELEASED:
      r.name = k.name;
      r.soundState = UNMO_SOUND_QUIET;
      r.touched = 0;
      r.anim = 0;
      r.appearTime = nowMs;
      r.x = *k.bossX + k.offsetX;
      r.y = *k.bossY + k.offsetY;
      r.state = UNMO_WANDERING;
      break;
    case UNMO_WANDERING:
      wander(k.wanderIndex, k.wander, r);
      // Out of view the UFO still moves, but it is silent, its animation stands still and it
      // cannot be touched. Its time runs on all the same.
      if (!inView(r)) {
        silenceUnmoHum(r);
        break;
      }
      startHum(r);
      k.draw(r.anim, r.x, r.y);
      drawScannerName(r.name, r.x, r.y);
      drawCountdown(r, *k.bossTimer);
      stepAnim(r);
      if (touchesCraft(r)) {
        markTouched(r);
        playSe(SE_ITEM_GET, 0, VOICE_CHANNEL);
        playerMaxEnergy += UNMO_MAX_ENERGY_GAIN;
        unmoPower += 1;
        r.state = UNMO_TOUCHED;
      }
      break;
    case UNMO_GATHERED:
      if (k.humsWhenGathered) startHum(r);
      k.draw(r.anim, r.x, r.y);
      drawScannerName(r.name, r.x, r.y);
      // Only the kind that hums also animates here. The other two leave their anim and soundState
      // to the shield animation.
      if (k.humsWhenGathered) stepAnim(r);
      break;
    default: break;
  }
}

UnmoRecord* const ufoRecords[3] = {&unmoMi, &unmoKika, &unmoIwa};

void updateUfos() {
  updateUnmoMi();
  updateUnmoKika();
  updateUnmoIwa();
}

bool everyUfo(bool (*test)(int32_t state)) {
  for (const UnmoRecord* u : ufoRecords)
    if (!test(u->state)) return false;
  return true;
}

// AREA X: a craft low on energy with all three UFOs owned calls them together; they spread
// for 8 s and then hold the shield up.
void runAreaXEvents() {
  // The event state leaves UNMO_EVENT_NONE at once, so the call is not repeated while the energy
  // stays low.
  if (unmoEventState == UNMO_EVENT_NONE && playerEnergy < GATHERING_ENERGY &&
      everyUfo([](int32_t s) { return s == UNMO_OWNED; })) {
    playVoice(VOICE_UFO_POWER, 0, VOICE_CHANNEL);
    for (UnmoRecord* u : ufoRecords) {
      u->state = UNMO_GATHERED;
      u->x = SUZAKU_SPRITE_X;
      u->y = SUZAKU_SPRITE_Y;
    }
    unmoMi.soundState = UNMO_SOUND_QUIET;
    unmoKika.soundState = 0;  // the shield animation's frame and divider start at 0
    unmoIwa.soundState = 0;
    unmoEventState = UNMO_EVENT_GATHERING;
    unmoEventTime = nowMs;
  } else if (unmoEventState == UNMO_EVENT_GATHERING) {
    if (nowMs - unmoEventTime < GATHERING_MS) {
      // These steps are per frame, not per millisecond: after 100 frames UNMO MI is 10 pixels up,
      // and the other two are 8 pixels out to their sides and 7.5 down.
      unmoMi.y -= 0.1f;
      unmoKika.x -= 0.08f;
      unmoKika.y += 0.075f;
      unmoIwa.x += 0.08f;
      unmoIwa.y += 0.075f;
    } else {
      unmoEventState = UNMO_EVENT_SHIELD;
      unmoKika.anim = 0;
      playSe(SE_ITEM_GET, 0, UNMO_HUM_CHANNEL);
    }
  }
  // Comes after the moves, so the UFOs are drawn where this frame put them.
  updateUfos();
  if ((unmoEventState == UNMO_EVENT_GATHERING || unmoEventState == UNMO_EVENT_SHIELD) && frameParity == 0)
    drawTextA6(screenSurface, 240, 204, "UFO POWER SAKURETSU!!");
}

// The last-boss area: the UFOs say farewell and go up in 25 bursts, 200 ms apart.
void runFarewell() {
  if (unmoEventState == UNMO_EVENT_SHIELD) {
    // unmoEventTime still holds the start of the gathering, at least 8 s back, so the first burst
    // follows on the next call without the 200 ms wait.
    unmoEventState = UNMO_EVENT_FAREWELL_FIRST_STEP;
    unmoKika.anim = 0;
    playVoice(VOICE_SARABA, 0, VOICE_CHANNEL);
    return;
  }
  if (nowMs - unmoEventTime < FAREWELL_STEP_MS) {
    if (frameParity == 0) {
      updateUfos();
      drawTextA6(screenSurface, 258, 204, "SARABAZYA...!!");
    }
    return;
  }
  const bool last = unmoEventState == UNMO_EVENT_FAREWELL_LAST_STEP;
  for (const UnmoRecord* u : ufoRecords) {
    if (last) explosionBigAt(u->x, u->y);
    else explosionMediumAt(u->x, u->y);
  }
  if (last) {
    for (UnmoRecord* u : ufoRecords) u->state = UNMO_GONE;
    playSe(SE_HIT_2, 0, EXPLOSION_CHANNEL);
  }
  // After the last burst this passes UNMO_EVENT_FAREWELL_LAST_STEP, and updateUnmoEvents stops
  // calling the farewell.
  unmoEventState += 1;
  unmoKika.anim = 0;
  unmoEventTime = nowMs;
}

int unmoColumn(int32_t frame) {
  // Each picture lasts two frames, the first one three (0 to 2): frame 5 gives column 2 and frame
  // 32 column 15. Frames out of range fall back to the first picture.
  if (frame <= 2 || frame > UNMO_LAST_FRAME) return 0;
  return UNMO_SIZE * ((frame - 1) / 2);
}

}  // namespace

void silenceUnmoHum(UnmoRecord& record) {
  // The channel is halted only when this record is humming, so another sound playing there is not
  // cut off by a quiet one.
  if (record.soundState == UNMO_SOUND_HUMMING) platformHaltChannel(UNMO_HUM_CHANNEL);
  record.soundState = UNMO_SOUND_QUIET;
}

bool missUnmoAfterLife(UnmoRecord& ufo, uint32_t beatenMs) {
  // The UFO's state is not tested, so a caller must pass only one that can still be lost; an owned
  // UFO would become absent as well. True is returned only when the time is up.
  if (nowMs - beatenMs < UNMO_LIFE_MS) return false;
  // A UFO wandering off screen goes silently.
  if (insideScreenWindow(ufo.x, ufo.y)) {
    explosionBigAt(ufo.x, ufo.y);
    playSe(SE_HIT_2, 0, EXPLOSION_CHANNEL);
    platformHaltChannel(UNMO_HUM_CHANNEL);
  }
  ufo.state = UNMO_ABSENT;
  return true;
}

void updateUnmoMi() { updateUfo(unmoMiKind); }
void updateUnmoKika() { updateUfo(unmoKikaKind); }
void updateUnmoIwa() { updateUfo(unmoIwaKind); }

void updateRuinKodaizin() {
  UnmoRecord& r = ruinKodaizin;
  if (r.state == KODAIZIN_APPEARING) {
    wander(KODAIZIN_WANDER_INDEX, kodaizinAppearingWander, r);
    if (inView(r)) {
      startHum(r);
      drawStartExB4(r.anim, r.x, r.y);
      drawScannerName(r.name, r.x, r.y);
    } else {
      silenceUnmoHum(r);
    }
    // The count runs on out of view too, so the KODAIZIN starts waiting even if its appearance was
    // not seen. It cannot be touched before that.
    if (r.anim >= KODAIZIN_APPEARING_LAST_FRAME) {
      r.anim = 0;
      r.state = KODAIZIN_WAITING;
    } else {
      r.anim += 1;
    }
  } else if (r.state == KODAIZIN_WAITING) {
    // Untouched in time, it is lost, and the ruin mission ends without its technology.
    if (nowMs - r.appearTime >= UNMO_LIFE_MS) {
      explosionBigAt(r.x, r.y);
      silenceUnmoHum(r);
      remainingPoints = 0;
      r.state = KODAIZIN_ABSENT;
      return;
    }
    wander(KODAIZIN_WANDER_INDEX, kodaizinWaitingWander, r);
    if (!inView(r)) {
      silenceUnmoHum(r);
      return;
    }
    startHum(r);
    drawKodaizinSprite(r.anim, r.x, r.y);
    drawScannerName(r.name, r.x, r.y);
    drawCountdown(r, r.appearTime);
    stepAnim(r);
    if (touchesCraft(r)) {
      markTouched(r);
      // Has to follow markTouched: this sound uses the hum's channel, and the halt in there would
      // cut it off.
      playSe(SE_TOKUBAN, 0, UNMO_HUM_CHANNEL);
      grantKodaiTechnology();
      if (kodaizinAllyCount < KODAIZIN_ALLY_COUNT) kodaizinAllyCount += 1;
      r.state = KODAIZIN_TOUCHED;
    }
  }
}

void grantKodaiTechnology() {
  int32_t* const pairs[2][2] = {{&techTebureShot, &techHomingBomb}, {&techCustomEngine, &techTedareShot}};
  // With all four owned the loop below would never end. This return also skips the power and
  // energy gains.
  if (techTebureShot != 0 && techHomingBomb != 0 && techCustomEngine != 0 && techTedareShot != 0) return;
  // Three draws in four try the shot and bomb pair, in an order of its own; a pair with both
  // owned draws again. One of the four is free, so a draw lands on it.
  for (;;) {
    int32_t* const* pair = pairs[(gameRand() & 3) != 0 ? 0 : 1];
    const int first = gameRand() & 1;
    // Any value but 0 counts as owned, since showTechnologyMessages raises the 1 set here to 2 and
    // then 3.
    if (*pair[first] == 0) {
      *pair[first] = 1;
      break;
    }
    if (*pair[1 - first] == 0) {
      *pair[1 - first] = 1;
      break;
    }
  }
  unmoPower += 1;
  kodaiTechCount += 1;
  // Adds between 0 and 107, so a grant may leave the maximum unchanged.
  playerMaxEnergy += float(gameRand() % 108);
}

void updateUnmoEvents() {
  // In area E the UFOs are not updated at all unless the three have reached at least
  // UNMO_GATHERED. Outside it, other than in AREA X, they get the plain update.
  if (areaLetter == 'D' && missionNumber == AREA_X_NUMBER) {
    runAreaXEvents();
  } else if (areaLetter == 'E' && unmoEventState <= UNMO_EVENT_FAREWELL_LAST_STEP &&
             everyUfo([](int32_t s) { return s >= UNMO_GATHERED; })) {
    runFarewell();
  } else if (areaLetter != 'E') {
    updateUfos();
  }
  updateRuinKodaizin();
}

// This and the next two are called through UfoKind's draw pointer, so their signatures have to
// stay alike.
void drawUnmoMiSprite(int32_t frame, float x, float y) {
  blitCell(imgExB1, unmoColumn(frame), 0, UNMO_SIZE, UNMO_SIZE, x, y);
}
void drawUnmoKikaSprite(int32_t frame, float x, float y) {
  blitCell(imgExB2, unmoColumn(frame), 0, UNMO_SIZE, UNMO_SIZE, x, y);
}
void drawUnmoIwaSprite(int32_t frame, float x, float y) {
  blitCell(imgExB3, unmoColumn(frame), 0, UNMO_SIZE, UNMO_SIZE, x, y);
}
// Used only while the KODAIZIN waits; its appearance, with frames up to 80, has a drawing function
// of its own.
void drawKodaizinSprite(int32_t frame, float x, float y) {
  blitCell(imgExB4, unmoColumn(frame), 0, UNMO_SIZE, UNMO_SIZE, x, y);
}
