// The SHIRO YAKKAI: the boss of missions B-8 and B-11 and, five and a half times as strong, the
// second boss of area C's ruin mission. Its trigger switches the mission and the music; its
// update materialises it, fights it on the YAKKAI's body and, after an area-B defeat, waits for
// its UFO to be collected or missed.
#include "bosses/carrier_parts.h"
#include "bosses/crawlers.h"
#include "bosses/kame.h"
#include "bosses/yakkai.h"
#include "bosses/yakkai_sprites.h"
#include "enemies/enemy_wipes.h"
#include "enemies/facilities.h"
#include "enemies/small_enemies.h"
#include "field/chip_theme.h"
#include "field/weather.h"
#include "player/pickups.h"
#include "player/psycho_laser.h"
#include "player/shots.h"
#include "player/ufos.h"
#include "screens/campaign_state.h"
#include "shell/effect_pool.h"
#include "shell/frame_pacer.h"
#include "shell/motion.h"
#include "shell/platform/platform.h"
#include "shell/screen_boxes.h"
#include "shell/smoke_and_popups.h"
#include "shell/sound_bank.h"

YakkaiRecord shiroYakkai = {};
int32_t shiroYakkaiTurnCounter = 0;
int32_t shiroYakkaiTurnOffset = 0;

namespace {

enum : uint32_t { MATERIALISE_WAIT_MS = 11001 };
enum { MATERIALISE_FRAMES = 841, TURN_BASE_FRAMES = 600 };

const float speeds[3] = {1.7f, 2.0f, 2.3f};
const int32_t turnOffsets[5] = {-240, -120, 0, 120, 240};
// Groups in the order A, B, C, D, E, core.
const int32_t baseHp[CARRIER_GROUP_COUNT] = {24, 32, 12, 16, 14, 43};
const float STRENGTH_IN_RUIN = 5.5f;

const uint8_t shotOrder[CARRIER_GROUP_COUNT] = {CARRIER_GROUP_E, CARRIER_GROUP_D, CARRIER_GROUP_C,
                                                CARRIER_GROUP_B, CARRIER_GROUP_A, CARRIER_GROUP_CORE};

const CarrierKind shiroYakkaiKind = {
    &shiroYakkaiSprites,
    125,
    {1000, 500, 250, 1000, 500, 250, 250, 500, 1000, 250, 500, 1000},
    {3, 2, 0, 3, 2, 0, 0, 2, 3, 0, 2, 3},
    {1000, 500, 1000, 500, 500, 1000, 500, 1000},
    shotOrder,
    damageByShot,
    {0.003f, 0.003f, 0.003f, 0.003f, 0.003f, 0.003f},
    {73, 73, 48, 48, 48, 110},
    {0.024f, 0.024f, 0.015f, 0.011f, 0.011f, 0.055f},
    {13.79f, 11.28f, 8.11f, 5.53f, 5.53f, 243.79f},
};

void startBoss() {
  playSe(SE_ENEMY_DESTROY_1, 0, 2);
  playMusic(MUSIC_BOSS_B, -1);
  shiroYakkai.state = SHIRO_YAKKAI_MATERIALISING;
  for (int32_t& c : shiroYakkai.layerCounter) c = 0;
  shiroYakkai.timerMs = nowMs;
}

void startStorm() { setWeather(WEATHER_BOSS_STORM); }

// The mission music fades out first; false while it is still fading.
bool musicFadedOut() {
  if (musicFadeState >= 2) return true;
  updateMusicFade();
  return false;
}

void triggerInB8() {
  if (shiroYakkai.state != SHIRO_YAKKAI_ABSENT) return;
  if (remainingPoints <= 1400) {
    if (!musicFadedOut()) return;
    destroyAllOtori();
    missionType = MISSION_TYPE_CARRIERS;
    startBoss();
    startStorm();
  } else if (remainingPoints <= 1600) {
    missionType = MISSION_TYPE_KUUSEN_RUSH;
  }
}

void triggerInB11() {
  if (shiroYakkai.state != SHIRO_YAKKAI_ABSENT) return;
  if (kuukouCount == 1) {
    missionType = MISSION_TYPE_BAKUGEKI_OTORI;
  } else if (kuukouCount == 0) {
    if (!musicFadedOut()) return;
    convertMapChipTheme(CHIP_THEME_TO_STORM);
    destroyAllOtori();
    missionType = MISSION_TYPE_CARRIER_ESCORT;
    startBoss();
    startStorm();
  }
}

// Seven layers at the fixed point, each joining once the first has run so far; each layer's
// counter runs only while it is drawn.
void materialise() {
  YakkaiRecord& b = shiroYakkai;
  if (nowMs - b.timerMs < MATERIALISE_WAIT_MS) return;
  struct Layer {
    int counter;
    int32_t from;
    uint16_t row;
  };
  // clang-format off
  static const Layer layers[6] = {{3, 180, 288}, {5, 272, 480}, {4, 241, 384},
                                  {2, 122, 192}, {1, 61, 96},   {0, 0, 0}};
  // clang-format on
  int32_t* c = b.layerCounter;
  if (c[0] >= 360) drawBossALayerXb(c[6]++, 0, 204.0f, 24.0f);
  for (const Layer& layer : layers)
    if (c[0] >= layer.from) drawBossALayerXa(c[layer.counter]++, layer.row, 204.0f, 24.0f);
  if (c[0] >= MATERIALISE_FRAMES) {
    carrierCount += 1;
    b.state = SHIRO_YAKKAI_START_UP;
  }
}

float rollSpeed() { return speeds[gameRand() % 3]; }

// One frame, nothing drawn: the strength rides in the speed word until the parts are filled.
void startUp() {
  YakkaiRecord& b = shiroYakkai;
  b.state = SHIRO_YAKKAI_FIGHTING;
  b.x = 204.0f;
  b.y = 24.0f;
  b.direction = uint32_t(gameRand() & 31);
  b.speed = isAreaCIsekiChousa() ? STRENGTH_IN_RUIN : 1.0f;
  b.name = isAreaCIsekiChousa() ? "SHIRO YAKKAI 2" : "SHIRO YAKKAI";
  b.bayFlipA = 0;
  b.bayFlipB = 0;
  b.animCounter = 0;
  b.layerCounter[0] = 0;
  int32_t hp[CARRIER_GROUP_COUNT];
  for (int g = 0; g < CARRIER_GROUP_COUNT; ++g) hp[g] = int32_t(float(baseHp[g]) * b.speed);
  standCarrierParts(b, hp);
  // Every interval has passed on the first fight frame.
  for (uint32_t& stamp : b.launchMs) stamp = 0;
  b.turretCounter[0] = 0;
  b.turretCounter[1] = 0;
  b.speed = rollSpeed();
}

void turnWhenDue() {
  if (shiroYakkaiTurnCounter < TURN_BASE_FRAMES + shiroYakkaiTurnOffset) {
    shiroYakkaiTurnCounter += 1;
    return;
  }
  shiroYakkai.speed = rollSpeed();
  shiroYakkai.direction = uint32_t(gameRand() & 31);
  shiroYakkaiTurnOffset = turnOffsets[gameRand() % 5];
  shiroYakkaiTurnCounter = 0;
}

void releaseUfo() {
  // A SUTEKI SHIELD already owned stays owned: a later defeat only shows the closing.
  if (!isUnmoOwned(unmoKika)) unmoKika.state = UNMO_RELEASED;
}

void destroyBoss() {
  YakkaiRecord& b = shiroYakkai;
  for (int piece = 0; piece < YAKKAI_PART_COUNT; ++piece) {
    const int slot = firstFreeEffectSlot(EFFECT_EXPLOSION_BIG);
    if (slot < 0) continue;
    spawnExplosionBig(slot, b.x + float(carrierPieces[piece].anchorX), b.y + float(carrierPieces[piece].anchorY));
    b.partAlive[piece] = 0;
  }
  const float cx = b.x + 84.0f;
  const float cy = b.y + 36.0f;
  const int slot = firstFreeEffectSlot(EFFECT_EXPLOSION_BIG);
  if (slot >= 0) {
    spawnExplosionBig(slot, cx, cy);
    rewardEnergy(0, 243.79f, cx, cy);
  }
  if (areaLetter == 'B') {
    missionType = missionNumber == 8 ? MISSION_TYPE_KUUSEN : MISSION_TYPE_BAKUGEKI;
    b.state = SHIRO_YAKKAI_UFO_OUT;
    b.timerMs = nowMs;
    releaseUfo();
  } else if (areaLetter == 'C') {
    b.state = SHIRO_YAKKAI_BEATEN_IN_C;
    kame.state = KAME_ASSEMBLY_START;
    playMusic(MUSIC_BOSS_E, -1);
    if (gameRand() % 6 < 5) {
      spawnHakase(cx, cy);
    } else {
      spawnHakase(cx, cy);
      spawnHakase(b.x + 96.0f, b.y + 48.0f);
      spawnHakase(b.x + 72.0f, b.y + 24.0f);
    }
  }
  playSe(SE_HIT_2, 0, 5);
  destroyedCount += 1;
  carrierCount -= 1;
  b.coreAlive = 0;
  b.animCounter = 0;
}

void fight() {
  YakkaiRecord& b = shiroYakkai;
  moveDir32Layer15(b.direction, &b.x, &b.y, b.speed);
  wrapWorldPositionHalf(&b.x, &b.y);
  launchFromShiroYakkai();
  // Out of view it keeps its course and keeps launching.
  if (!insideYakkaiBox(b.x, b.y)) return;
  turnWhenDue();
  runCarrierInView(b, shiroYakkaiKind);
  if (b.coreAlive == 1 && b.coreHp <= 0) destroyBoss();
}

// The weather clears and the mission's own music and chips return.
void closeFight() {
  convertMapChipTheme(CHIP_THEME_TO_AREA);
  playMusic(missionNumber == 8 ? MUSIC_KUUSEN_B : MUSIC_AREA_B, -1);
  setWeather(WEATHER_HARE_AFTER_BOSS);
}

void awaitUfo() {
  YakkaiRecord& b = shiroYakkai;
  if (isUnmoOwned(unmoKika)) {
    b.animCounter += 1;
    if (b.animCounter <= UNMO_COLLECTED_FRAMES) return;
    b.state = SHIRO_YAKKAI_DONE;
    closeFight();
    return;
  }
  if (!missUnmoAfterLife(unmoKika, b.timerMs)) return;
  b.state = SHIRO_YAKKAI_UFO_MISSED;
  closeFight();
}

}  // namespace

void triggerShiroYakkai() {
  const bool playing = missionPhase == MISSION_PHASE_PLAYING || missionPhase == MISSION_PHASE_LAST_BOSS;
  if (areaLetter == 'B' && missionNumber == 8 && playing) {
    triggerInB8();
  } else if (areaLetter == 'B' && missionNumber == 11 && playing) {
    triggerInB11();
  } else if (isAreaCIsekiChousa()) {
    const int32_t s = shiroYakkai.state;
    if (kuroHebi.state == KURO_HEBI_BEATEN_IN_RUIN && (s == SHIRO_YAKKAI_ABSENT || s == SHIRO_YAKKAI_DONE)) startBoss();
  }
}

void updateShiroYakkai() {
  YakkaiRecord& b = shiroYakkai;
  updatePsychoLaserForTarget(0, PSYCHO_TARGET_SHIRO_YAKKAI, b.state, b.x + 84.0f, b.y + 36.0f, &b.coreHp);
  switch (b.state) {
    case SHIRO_YAKKAI_MATERIALISING: materialise(); break;
    case SHIRO_YAKKAI_START_UP: startUp(); break;
    case SHIRO_YAKKAI_FIGHTING: fight(); break;
    case SHIRO_YAKKAI_UFO_OUT: awaitUfo(); break;
    default: break;
  }
}
