/*
 * Runs the KAME boss as a state machine on one global record, updateKame taking one step of the
 * current state per call. In area D triggerKame starts it as a drifting wreck to bomb in missions
 * 2 and 3, or in mission 4 as an assembly scene that slides off and leads to the fight. A table of
 * parts drives drawing, hit boxes, hit points and rewards, its index shared with partState and
 * partHp. Hits on the passing wreck stay in wreckHits and weaken the later fight; a beaten ship
 * falls on a timer and ends as a smouldering wreck.
 */
#include "bosses/kame.h"

#include <SDL.h>

#include "bosses/kame_sprites.h"
#include "bosses/su.h"
#include "bosses/yakkai.h"
#include "bosses/zyama.h"
#include "enemies/enemy_missiles.h"
#include "enemies/enemy_wipes.h"
#include "enemies/fighters.h"
#include "enemies/otori.h"
#include "enemies/small_enemies.h"
#include "field/chip_theme.h"
#include "field/weather.h"
#include "player/charge_bomb.h"
#include "player/homing_bomb.h"
#include "player/kaizyou_kichi.h"
#include "player/pickups.h"
#include "player/player_state.h"
#include "player/scanner_labels.h"
#include "screens/campaign_state.h"
#include "shell/coordinates.h"
#include "shell/effect_pool.h"
#include "shell/frame_pacer.h"
#include "shell/hit_tests.h"
#include "shell/main_loop.h"
#include "shell/motion.h"
#include "shell/platform/platform.h"
#include "shell/screen_boxes.h"
#include "shell/smoke_and_popups.h"
#include "shell/sound_bank.h"

// spawnShip resets counters, timer and position but not wreckHits, which is how bombing the
// passing wreck carries over into the fight.
KameRecord kame = {};

namespace {

// The kind picks the animation clock and what happens after destruction: a destroyed SMALL part
// lets hits through to what lies below, a destroyed HULL plate still takes them for the ship's
// total.
enum PartKind { HULL, SMALL };

// Offsets from the ship's anchor (the top left of its 144 x 72 body).
struct KamePart {
  // mode receives the part's state, anim one of the two clocks stepped by stepKameClocks.
  void (*draw)(int mode, int anim, float x, float y);
  PartKind kind;
  int16_t anchorX, anchorY;
  // The hit box may differ from the sprite anchor: the second plate is drawn at (36, 12) but hit
  // from (36, 18).
  int16_t boxX, boxY;
  uint16_t boxW, boxH;
  // Each earlier hit on the wreck takes a sixth of the full value: with 2 hits a plate starts at
  // 1536 - 2 * 256 = 1024.
  int32_t hp, hpPerWreckHit;
  float energy;
  // Place of the hit point readout, measured from the ship's anchor and not from the part's.
  int16_t labelX, labelY;
};

// Entries 0..7 are hull plates, 8..15 light rows, 16..19 hatches, 20..23 bays. The orders below,
// burnBoxes and the index ranges rely on this, so a moved row needs all of them changed. Drawing
// also follows it, which puts the small parts over the plates.
const KamePart parts[KAME_PART_COUNT] = {
    {drawBossCPartA, HULL, 0, 24, 0, 24, 36, 24, 1536, 256, 512.61f, -48, 18},
    {drawBossCPartB, HULL, 36, 12, 36, 18, 24, 36, 1536, 256, 483.52f, 24, 30},
    {drawBossCPartC, HULL, 62, 20, 60, 26, 36, 20, 1536, 256, 476.43f, 48, 18},
    {drawBossCPartD, HULL, 96, 30, 96, 30, 48, 12, 1536, 256, 456.34f, 120, 48},
    {drawBossCPartE1, HULL, 24, 0, 24, 0, 58, 12, 1536, 256, 421.31f, 24, -6},
    {drawBossCPartE2, HULL, 24, 48, 24, 60, 58, 12, 1536, 256, 423.42f, 24, 72},
    {drawBossCPartF1, HULL, 82, 6, 83, 6, 22, 20, 1536, 256, 403.53f, 84, 6},
    {drawBossCPartF2, HULL, 82, 42, 83, 46, 22, 20, 1536, 256, 416.64f, 84, 60},
    {drawBossCLightsUp, SMALL, 24, 27, 24, 27, 13, 8, 576, 96, 256.18f, 24, 27},
    {drawBossCLightsUp, SMALL, 53, 3, 53, 3, 13, 8, 576, 96, 256.27f, 53, 3},
    {drawBossCLightsUp, SMALL, 76, 27, 76, 27, 13, 8, 576, 96, 256.36f, 76, 27},
    {drawBossCLightsUp, SMALL, 102, 27, 102, 27, 13, 8, 576, 96, 256.45f, 102, 27},
    {drawBossCLightsDown, SMALL, 24, 37, 24, 37, 13, 8, 576, 96, 256.54f, 24, 37},
    {drawBossCLightsDown, SMALL, 53, 62, 53, 62, 13, 8, 576, 96, 256.63f, 53, 62},
    {drawBossCLightsDown, SMALL, 76, 37, 76, 37, 13, 8, 576, 96, 256.72f, 76, 37},
    {drawBossCLightsDown, SMALL, 102, 37, 102, 37, 13, 8, 576, 96, 256.81f, 102, 37},
    {drawBossCPartH, SMALL, 42, 33, 42, 33, 6, 6, 384, 64, 256.18f, 42, 33},
    {drawBossCPartH, SMALL, 54, 33, 54, 33, 6, 6, 384, 64, 256.27f, 54, 33},
    {drawBossCPartH, SMALL, 66, 33, 66, 33, 6, 6, 384, 64, 256.36f, 66, 33},
    {drawBossCPartH, SMALL, 120, 33, 120, 33, 6, 6, 384, 64, 256.45f, 120, 33},
    {drawBossCPartI, SMALL, 24, 19, 24, 19, 48, 3, 768, 128, 256.54f, 24, 19},
    {drawBossCPartI, SMALL, 48, 13, 48, 13, 48, 3, 768, 128, 256.63f, 48, 13},
    {drawBossCPartI, SMALL, 24, 50, 24, 50, 48, 3, 768, 128, 256.72f, 24, 50},
    {drawBossCPartI, SMALL, 48, 56, 48, 56, 48, 3, 768, 128, 256.81f, 48, 56},
};

// HATCH_FIRST also serves as the end of the light rows in fireMissiles.
enum { LIGHTS_FIRST = 8, HATCH_FIRST = 16, BAY_FIRST = 20, HULL_COUNT = 8 };

// Light rows, bays, hatches, then the hull plates beneath them.
const uint8_t hitOrder[KAME_PART_COUNT] = {8,  9,  10, 11, 12, 13, 14, 15, 20, 21, 22, 23,
                                           16, 17, 18, 19, 4,  5,  6,  7,  0,  1,  2,  3};
// Hull plates, hatches, bays, light rows: the order destroyed parts are paid.
const uint8_t rewardOrder[KAME_PART_COUNT] = {0,  1,  2,  3,  4, 5, 6,  7,  16, 17, 18, 19,
                                              20, 21, 22, 23, 8, 9, 10, 11, 12, 13, 14, 15};

// Where a destroyed hull plate burns: (left, top, width, height) per plate.
// clang-format off
const int16_t burnBoxes[HULL_COUNT][4] = {{-12, 12, 48, 24}, {24, 0, 36, 48},  {50, 8, 36, 32},
                                          {84, 18, 48, 12},  {12, -12, 62, 24}, {12, 36, 62, 24},
                                          {70, -6, 24, 24},  {70, 30, 24, 24}};
// clang-format on

// Every index has a leftward component; 4 is nearest to straight left.
const uint8_t headingDirections[15] = {1, 2, 2, 3, 3, 4, 4, 4, 4, 4, 5, 5, 6, 6, 7};

// The same x offsets as the anchors of hatches 16..19, in the same order.
const int hatchReleaseX[4] = {42, 54, 66, 120};

// Counted from timerMs. The passing wreck burns for FALL_MS too once it is broken open.
enum : uint32_t { FALL_MS = 8000, FALL_EXPLOSIONS_MS = 5500 };
const float FALL_REWARD = 512.71f;

// Two rolls in six give 0.6, three give 1.1 and one gives 2.4.
float rollSpeed() {
  const int r = gameRand() % 6;
  return r <= 1 ? 0.6f : r <= 4 ? 1.1f : 2.4f;
}

bool isVisible() { return insideKameBox(kame.x, kame.y); }

// A point of a box around the ship, the vertical value drawn first.
PointF randomPoint(int left, int top, int width, int height) {
  // Offsets run from 0 to size - 1, so width and height must be above zero. The two draws stand in
  // separate statements to fix their order in the random sequence.
  const int dy = gameRand() % height;
  const int dx = gameRand() % width;
  return {kame.x + float(left + dx), kame.y + float(top + dy)};
}

void smallHitInBox(int left, int top, int width, int height) {
  const PointF p = randomPoint(left, top, width, height);
  hitSmallAt(p.x, p.y);
}
void smallExplosionInBox(int left, int top, int width, int height) {
  const PointF p = randomPoint(left, top, width, height);
  explosionSmallAt(p.x, p.y);
}

// A small hit every `period` + 1 frames on the divider of the hull clock.
void smoulder(int period) {
  if (kame.animCounterA >= period) {
    kame.animCounterA = 0;
    smallHitInBox(0, -12, 120, 60);
  } else {
    kame.animCounterA += 1;
  }
}

// Small hits go on as long as this is called, while explosions come every seventh call and stop
// after 5500 ms. Needs timerMs and both counters reset when the burning starts.
void burnDown() {
  smoulder(13);
  if (nowMs - kame.timerMs >= FALL_EXPLOSIONS_MS) return;
  if (kame.animCounterB >= 6) {
    kame.animCounterB = 0;
    smallExplosionInBox(0, -12, 120, 60);
  } else {
    kame.animCounterB += 1;
  }
}

void drawWreck() { drawKame(0, toCoordinate16(kame.x), toCoordinate16(kame.y)); }

// Passes speed 0, so a wreck makes no headway of its own.
void drift() {
  moveDir16Layer30(4, &kame.x, &kame.y, 0.0f);
  wrapWorldPositionHalf(&kame.x, &kame.y);
}

// The weapons that can hurt the ship: the homing bombs once their technology is owned, else the
// plain bombs; each in its damage window.
bool homingWeapons() { return techHomingBomb >= 1; }
// slot indexes either bomb array, so callers loop to BOMB_SLOT_COUNT for both kinds. A homing bomb
// must have reached its fall window before its box is tested.
bool weaponOver(SDL_Rect* box, int slot) {
  if (homingWeapons()) return homingBombs.state[slot] >= HOMING_FALL_WINDOW && testHomingBombHit(box, slot) != 0;
  return bombBurstsOver(box, slot);
}
PointF weaponPosition(int slot) {
  if (homingWeapons()) return {homingBombs.x[slot], homingBombs.y[slot]};
  return {bombs[slot].x, bombs[slot].y};
}
// The damage of whichever kind of bomb weaponOver tested.
void damageByHomingOrPlainBomb(int* hp, int slot) {
  if (homingWeapons()) damageByHomingBomb(hp, slot);
  else damageByBomb(hp, slot);
}

SDL_Rect boxAt(int x, int y, int left, int top, int width, int height) {
  return {Sint16(x + left), Sint16(y + top), Uint16(width), Uint16(height)};
}

void spawnShip() {
  KameRecord& k = kame;
  k.name = "KAME";
  const int signedMission = int8_t(missionNumber);
  // The signed reading makes a mission number of 255 count as -1, which falls on the wreck side.
  if (areaLetter == 'D' && signedMission <= 3) {
    k.state = KAME_PASSING_WRECK;
    k.x = missionNumber == 2 ? -300.0f : 900.0f;
    // Gives y in -749..-375 or 375..749, so the wreck does not start in the band between.
    if (gameRand() % 2 == 0) k.y = float(-(gameRand() % 375) - 375);
    else k.y = float(gameRand() % 375 + 375);
  } else if ((areaLetter == 'D' && missionNumber == 4) || isAreaCIsekiChousa()) {
    // Balanced by the decrement in fall().
    shipCount += 1;
    k.state = KAME_FIGHTING;
    // With 2 wreck hits the ship starts at 6144 - 2048 = 4096, the same sixth per hit that the
    // parts lose.
    k.totalHp = 6144 - 1024 * k.wreckHits;
    for (int p = 0; p < KAME_PART_COUNT; ++p) {
      k.partState[p] = 1;
      k.partHp[p] = parts[p].hp - parts[p].hpPerWreckHit * k.wreckHits;
    }
    k.x = -300.0f;
    k.y = 175.0f;
  } else {
    // The state stays KAME_SPAWN here, so the next update tries again.
    return;
  }
  k.animCounterA = k.animCounterB = k.smokeCounter = 0;
  k.missileCounter = k.hatchCounter = k.bayCounter = k.cruiseCounter = 0;
  k.timerMs = nowMs;
  k.headingRoll = gameRand() % 15;
  k.speed = rollSpeed();
}

// Moves a part from state 1 to 2, which makes the reward a single payment. Until a frame with
// framePhase4 3 comes, a part with no hit points left still counts as standing: it releases
// enemies, fires and takes hits.
void payDestroyedParts() {
  if (framePhase4 != 3) return;
  for (uint8_t p : rewardOrder) {
    if (kame.partHp[p] > 0 || kame.partState[p] != 1) continue;
    kame.partState[p] = 2;
    rewardEnergy(0, parts[p].energy, kame.x + parts[p].anchorX, kame.y + parts[p].anchorY);
  }
}

void releaseFromParts() {
  KameRecord& k = kame;
  // The counter runs from 0 to 88, so hatches release on every 89th call; the bays follow on every
  // 241st.
  if (k.hatchCounter >= 88) {
    k.hatchCounter = 0;
    for (int h = 0; h < 4; ++h) releaseFromKame(0, k.partState[HATCH_FIRST + h], k.x + hatchReleaseX[h], k.y + 8);
  } else {
    k.hatchCounter += 1;
  }
  if (k.bayCounter >= 240) {
    k.bayCounter = 0;
    for (int b = BAY_FIRST; b < BAY_FIRST + 4; ++b)
      releaseFromKame(1, k.partState[b], k.x + parts[b].anchorX + 12, k.y + parts[b].anchorY + 8);
  } else {
    k.bayCounter += 1;
  }
}

void cruise() {
  KameRecord& k = kame;
  // The first leg lasts 360 moves. Later ones start at a random 0..119 and so last 241 to 360,
  // with one frame without movement at each new roll.
  if (k.cruiseCounter < 360) {
    k.cruiseCounter += 1;
    moveDir16Layer30(headingDirections[k.headingRoll], &k.x, &k.y, k.speed);
  } else {
    k.speed = rollSpeed();
    k.headingRoll = gameRand() % 15;
    k.cruiseCounter = gameRand() % 120;
  }
}

void drawFight() {
  const KameRecord& k = kame;
  // Each engine glow burns while its plate stands.
  drawBossCGlow(k.partState[0], k.animCounterB, k.x, k.y + 24);
  drawBossCGlow(k.partState[1], k.animCounterB, k.x + 24, k.y - 3);
  drawBossCGlow(k.partState[1], k.animCounterB, k.x + 24, k.y + 51);
  drawBossCGlow(k.partState[2], k.animCounterB, k.x + 60, k.y + 24);
  drawBossCGlow(k.partState[3], k.animCounterB, k.x + 72, k.y + 24);
  for (int p = 0; p < KAME_PART_COUNT; ++p) {
    // Hull plates animate on the slower clock, small parts on the faster one.
    const int anim = parts[p].kind == HULL ? k.animCounterA : k.animCounterB;
    parts[p].draw(k.partState[p], anim, k.x + parts[p].anchorX, k.y + parts[p].anchorY);
  }
  for (int p = 0; p < KAME_PART_COUNT; ++p)
    if (k.partHp[p] > 0) drawScannerHp(k.x + parts[p].labelX, k.y + parts[p].labelY, k.partHp[p]);
  drawScannerLabel(k.name, k.x - 24, k.y - 12, k.totalHp);
}

void burnDestroyedPlates() {
  KameRecord& k = kame;
  if (k.smokeCounter < 18) {
    k.smokeCounter += 1;
    return;
  }
  k.smokeCounter = 0;
  for (int p = 0; p < HULL_COUNT; ++p)
    if (k.partState[p] == 2) smallHitInBox(burnBoxes[p][0], burnBoxes[p][1], burnBoxes[p][2], burnBoxes[p][3]);
}

// Runs in visible frames only, firing on every 181st: one missile from each light row still
// standing, eight at most.
void fireMissiles() {
  KameRecord& k = kame;
  if (k.missileCounter < 180) {
    k.missileCounter += 1;
    return;
  }
  k.missileCounter = 0;
  for (int p = LIGHTS_FIRST; p < HATCH_FIRST; ++p)
    if (k.partState[p] == 1) spawnEnemyMissile(1, k.x + parts[p].anchorX, k.y + parts[p].anchorY);
}

// The first part under the weapon that can take its hit: a standing small part, or any hull plate.
int partUnder(const SDL_Rect (&boxes)[KAME_PART_COUNT], int slot) {
  // Small parts come first because they lie on the plates. A destroyed one is skipped, so the bomb
  // reaches the plate beneath; -1 means the bomb is over the body but over no part's box.
  for (uint8_t p : hitOrder) {
    if (parts[p].kind == SMALL && kame.partState[p] != 1) continue;
    SDL_Rect box = boxes[p];
    if (weaponOver(&box, slot)) return p;
  }
  return -1;
}

void takeBombHits() {
  KameRecord& k = kame;
  const int ix = toCoordinate16(k.x);
  const int iy = toCoordinate16(k.y);
  SDL_Rect body = boxAt(ix, iy, 0, 0, 144, 72);
  SDL_Rect boxes[KAME_PART_COUNT];
  for (int p = 0; p < KAME_PART_COUNT; ++p)
    boxes[p] = boxAt(ix, iy, parts[p].boxX, parts[p].boxY, parts[p].boxW, parts[p].boxH);
  for (int slot = 0; slot < BOMB_SLOT_COUNT; ++slot) {
    // The whole body is tested first to spare the part boxes for bombs that are nowhere near.
    if (!weaponOver(&body, slot)) continue;
    const int p = partUnder(boxes, slot);
    if (p >= 0) {
      // Read before the damage calls, which can free the slot.
      const PointF w = weaponPosition(slot);
      // A small part loses only its own hit points, a standing plate also passes a share to the
      // total, and a destroyed plate sends the full damage to the total.
      if (parts[p].kind == SMALL) damageByHomingOrPlainBomb(&k.partHp[p], slot);
      else if (k.partState[p] == 1) damageKamePartByBomb(&k.partHp[p], slot);
      else damageByHomingOrPlainBomb(&k.totalHp, slot);
      // Halfway between the part's anchor and the bomb.
      explosionSmallAt((k.x + parts[p].anchorX + w.x) * 0.5f, (k.y + parts[p].anchorY + w.y) * 0.5f);
    }
    if (k.totalHp > 0) playSe(SE_ROUND_HIT, 0, 1);
    playThrottledHitSound(HIT_SOUND_ATARI);
  }
}

void fall() {
  KameRecord& k = kame;
  playSe(SE_ROUND_DESTROY, 0, 4);
  rewardEnergy(0, FALL_REWARD, k.x + 72, k.y + 36);
  k.state = KAME_FALLING;
  shipCount -= 1;
  // Restarts the clock and counters that burnDown and falling() measure by.
  k.timerMs = nowMs;
  k.animCounterA = k.animCounterB = 0;
  setWeather(WEATHER_HARE_AFTER_BOSS);
}

// Paying, releasing and cruising go on off screen. Drawing, the clocks, missiles and bomb hits
// wait until the ship is visible, so it cannot be hurt out of sight. The total is checked last,
// after all bombs of the frame have counted.
void fight() {
  KameRecord& k = kame;
  payDestroyedParts();
  releaseFromParts();
  cruise();
  wrapWorldPositionHalf(&k.x, &k.y);
  if (!isVisible()) return;
  drawFight();
  stepKameClocks();
  burnDestroyedPlates();
  fireMissiles();
  takeBombHits();
  if (k.totalHp <= 0) fall();
}

// The fight's spoils: the ruin of area C opens, or the craft and the sea base grow.
void finishFall() {
  KameRecord& k = kame;
  k.animCounterA = 0;
  for (int e = 0; e < 24; ++e) smallExplosionInBox(-12, -12, 164, 96);
  // Leaving KAME_FALLING here keeps the upgrades below to one grant per fall.
  k.state = KAME_FIGHT_WRECK;
  if (areaLetter == 'C') {
    convertMapChipTheme(CHIP_THEME_TO_AREA);
    missionType = MISSION_TYPE_ISEKI_CHOUSA;
    destroyAllEnemies();
    playMusic(MUSIC_ISEKI, -1);
    return;
  }
  playerMaxEnergy += 1024;
  kaizyouKichiShieldMax += 128;
  kaizyouKichiEnergyStore += 2048;
  kaizyouKichiFighterAttackLevel += 1;
  kaizyouKichiShipAttackLevel += 1;
  kaizyouKichiEnergyRegen += 1;
  kaizyouKichiShieldRegen += 1;
  missionType = MISSION_TYPE_SENKAN;
  playSe(SE_HIT_2, 0, 5);
  playMusic(MUSIC_AREA_E, -1);
}

void falling() {
  KameRecord& k = kame;
  if (nowMs - k.timerMs >= FALL_MS) {
    finishFall();
    return;
  }
  burnDown();
  drawWreck();
  // Half the speed last rolled while cruising: 1.1 becomes 0.55.
  moveDir16Layer30(4, &k.x, &k.y, k.speed * 0.5f);
  wrapWorldPositionHalf(&k.x, &k.y);
}

void fightWreck() {
  if (isVisible()) {
    smoulder(33);
    drawWreck();
  }
  drift();
}

// The fifth hit breaks the wreck open: parts for the taking.
void breakWreck() {
  KameRecord& k = kame;
  k.timerMs = nowMs;
  k.animCounterA = k.animCounterB = 0;
  playSe(SE_ROUND_DESTROY, 0, 4);
  spawnBuhinB(k.x, k.y);
  // One wreck in two gives a second spawnBuhinB, and one in six a spawnBuhin as well.
  if (gameRand() % 2 == 0) {
    spawnBuhinB(k.x + 36, k.y + 18);
    if (gameRand() % 3 == 0) spawnBuhin(k.x + 72, k.y + 36);
  }
}

void passingWreck() {
  KameRecord& k = kame;
  drift();
  if (!isVisible()) return;
  smoulder(33);
  drawWreck();
  if (k.wreckHits == KAME_WRECK_HITS_FULL) {
    // Both smoulder calls step the same counter, so it climbs by 2 a frame and meets the limit of
    // 13 on the seventh: small hits come every 7 visible frames until FALL_MS has passed, then at
    // the slow rate again.
    if (nowMs - k.timerMs < FALL_MS) burnDown();
    return;
  }
  if (k.wreckHits > KAME_WRECK_HITS_FULL) return;
  SDL_Rect body = boxAt(toCoordinate16(k.x), toCoordinate16(k.y), 0, 0, 144, 72);
  // Stopping at the full count keeps several bombs in one frame from stepping past it, which the
  // equality test for breakWreck depends on.
  for (int slot = 0; slot < BOMB_SLOT_COUNT && k.wreckHits < KAME_WRECK_HITS_FULL; ++slot) {
    if (!weaponOver(&body, slot)) continue;
    const PointF w = weaponPosition(slot);
    k.wreckHits += 1;
    // What totalHp loses here does not reach the fight, since spawnShip sets it afresh from
    // wreckHits.
    damageByHomingOrPlainBomb(&k.totalHp, slot);
    playSe(SE_ROUND_HIT, 0, 1);
    playThrottledHitSound(HIT_SOUND_ATARI);
    explosionSmallAt(w.x, w.y);
  }
  if (k.wreckHits == KAME_WRECK_HITS_FULL) breakWreck();
}

// Each animation step takes 5 calls, four to raise animCounterB to 4 and one to advance, so 175
// steps take 875 calls before the slide begins.
void assemble() {
  KameRecord& k = kame;
  animateKameAssembly(1, k.animCounterA, k.x, k.y);
  if (k.animCounterA >= 175) {
    k.x = 240.0f;
    k.state = KAME_SLIDING_OFF;
  } else if (k.animCounterB > 3) {
    k.animCounterA += 1;
    k.animCounterB = 0;
  } else {
    k.animCounterB += 1;
  }
}

void slideOff() {
  KameRecord& k = kame;
  animateKameAssembly(2, k.animCounterA, k.x, k.y);
  // From 240 to the limit of -495 takes 134 calls: 134 * 5.5 = 737.
  k.x -= 5.5f;
  k.y += scrollDeltaDiv30.y;
  if (k.x <= -495.0f) k.state = KAME_SPAWN;
}

}  // namespace

// The first clock advances only on frames with frameParity 1 and wraps after 401, the second
// advances on every call and wraps after 101.
void stepKameClocks() {
  if (kame.animCounterA > 400) kame.animCounterA = 0;
  else if (frameParity == 1) kame.animCounterA += 1;
  if (kame.animCounterB > 100) kame.animCounterB = 0;
  else kame.animCounterB += 1;
}

void updateKame() {
  KameRecord& k = kame;
  switch (k.state) {
    case KAME_ASSEMBLY_START:
      k.animCounterA = k.animCounterB = 0;
      k.state = KAME_ASSEMBLING;
      k.x = 0.0f;
      k.y = 153.0f;
      animateKameAssembly(0, k.animCounterA, k.x, k.y);
      break;
    case KAME_ASSEMBLING: assemble(); break;
    case KAME_SLIDING_OFF: slideOff(); break;
    case KAME_SPAWN: spawnShip(); break;
    case KAME_FIGHTING: fight(); break;
    case KAME_FALLING: falling(); break;
    case KAME_FIGHT_WRECK: fightWreck(); break;
    case KAME_PASSING_WRECK: passingWreck(); break;
    default: break;
  }
}

// Has to be called repeatedly: in mission 4 each call at 4000 points or fewer steps the music fade
// until musicFadeState passes 1, and only then does the assembly start. At 5000 points it just
// sets the escort mission type. Leaving KAME_ABSENT shuts out later calls.
void triggerKame() {
  KameRecord& k = kame;
  if (areaLetter != 'D' || int8_t(missionNumber) < 2 || k.state != KAME_ABSENT) return;
  if (missionNumber <= 3) {
    // A wreck bombed even once does not come back in this run.
    if (k.wreckHits == 0) k.state = KAME_SPAWN;
    return;
  }
  if (missionNumber != 4) return;
  if (remainingPoints <= 4000) {
    if (musicFadeState > 1) {
      destroyAllOtori();
      missionType = MISSION_TYPE_ALL_OUT;
      playMusic(MUSIC_BOSS_E, -1);
      setWeather(WEATHER_KUMORI);
      k.state = KAME_ASSEMBLY_START;
    } else {
      updateMusicFade();
    }
  } else if (remainingPoints <= 6000) {
    missionType = MISSION_TYPE_SENKAN_ESCORT;
  }
}

// Takes the full damage from the plate and about a seventh from the ship. The ship can therefore
// fall while plates still stand.
void damageKamePartByBomb(int* partHp, int slot) {
  static const int lovely[5] = {21, 28, 35, 38, 45};
  static const int plain[5] = {35, 41, 48, 53, 64};
  const int damage = rollBombDamage(equipmentSlots[SLOT_LOVELY_BOMB].fitted == 1 ? lovely : plain);
  *partHp -= damage;
  // damage / 7 is an integer division, and the 0.5 is cut off again by the cast: damage 35 on 6144
  // gives 6144 - 4.5 = 6139.5, stored as 6139. Damage below 7 leaves a positive total unchanged.
  kame.totalHp = int32_t(double(kame.totalHp) - (double(damage / 7) - 0.5));
  // A slot out of range has still done its damage; it just frees no bomb.
  if (slot < 0 || slot >= BOMB_SLOT_COUNT) return;
  // Only the weapon that hit is used up.
  if (homingWeapons()) homingBombs.state[slot] = HOMING_FREE;
  else bombs[slot].state = BOMB_SLOT_FREE;
}

// enable is a part's state, so only a standing hatch or bay releases. A mode other than 0 or 1
// does nothing.
void releaseFromKame(int mode, int enable, float x, float y) {
  if (enable != 1) return;
  if (mode == 0) {
    // Out of 23: ten spawnOtoriA, ten spawnOtoriB, two spawnDango, one spawnHoshi.
    const int r = gameRand() % 23;
    if (r <= 9) spawnOtoriA(x, y);
    else if (r <= 19) spawnOtoriB(x, y);
    else if (r <= 21) spawnDango(x, y);
    else spawnHoshi(x, y);
  } else if (mode == 1) {
    // Out of 26: eleven spawnZako, four spawnHayabusa, three spawnManzi, four spawnZyama, three
    // spawnSu, one spawnYakkai.
    const int r = gameRand() % 26;
    if (r <= 10) spawnZako(x, y);
    else if (r <= 14) spawnHayabusa(x, y, ENEMY_ENTERING);
    else if (r <= 17) spawnManzi(x, y);
    else if (r <= 21) spawnZyama(x, y);
    else if (r <= 24) spawnSu(x, y);
    else spawnYakkai(x, y);
  }
}
