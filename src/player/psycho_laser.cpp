/*
 * Launches and flies homing beams, each tied to one target by kind and index.
 * choosePsychoLaserTargets finds targets for free beams, launchPsychoLaser places them at the
 * craft, and updatePsychoLaserForTarget, called for each target record, moves the beam and takes
 * the hit points. A beam goes from state 0 to 1 at launch and back to 0 at a hit, or by way of 3
 * when its target is lost or its head leaves the area.
 */
#include "player/psycho_laser.h"

#include <cmath>

#include "shell/game_state.h"
#include "player/sprite_blit.h"
#include "shell/image_bank.h"
#include "shell/motion.h"
#include "shell/screen_boxes.h"
#include "shell/sound_bank.h"
#include "shell/text.h"

PsychoBeam psychoBeams[PSYCHO_BEAM_COUNT] = {};

namespace {

// The fields that choosing a target needs, copied out so that records of different types can be
// handled alike.
struct TargetView {
  int state;
  float x;
  float y;
};

// The pool is taken by reference, so its length comes from the array type; a plain pointer would
// not compile.
template <typename Record, int N>
int poolSize(const Record (&)[N]) {
  return N;
}

// Bounds the index given to targetRecord, so a new kind needs a case in both switches; without one
// here it counts 0 and its pool is not searched.
int recordCount(int kind) {
  switch (kind) {
    case PSYCHO_TARGET_DANGO: return poolSize(dangoPool);
    case PSYCHO_TARGET_HOSHI: return poolSize(hoshiPool);
    case PSYCHO_TARGET_ZAKO: return poolSize(zakoPool);
    case PSYCHO_TARGET_HAYABUSA: return poolSize(hayabusaPool);
    case PSYCHO_TARGET_MANZI: return poolSize(manziPool);
    case PSYCHO_TARGET_MUKADE: return poolSize(mukadePool);
    case PSYCHO_TARGET_ZYAMA: return poolSize(zyamaPool);
    case PSYCHO_TARGET_SU: return poolSize(suPool);
    case PSYCHO_TARGET_IKA: return poolSize(ikaPool);
    case PSYCHO_TARGET_MIDORI_IKA: return poolSize(midoriIkaPool);
    case PSYCHO_TARGET_YAKKAI: return poolSize(yakkaiPool);
    case PSYCHO_TARGET_HEBI: return poolSize(hebiPool);
    case PSYCHO_TARGET_SHIRO_SU: return poolSize(shiroSuPool);
    case PSYCHO_TARGET_ZYAMA_SHIRO:
    case PSYCHO_TARGET_SHIRO_YAKKAI:
    case PSYCHO_TARGET_KURO_HEBI: return 1;
    default: return 0;
  }
}

template <typename Record>
TargetView view(const Record& r) {
  return {int(r.state), r.x, r.y};
}
// For a CrawlerRecord this overload wins over the template; its position is that of segment 0.
TargetView view(const CrawlerRecord& c) { return {c.state, c.segX[0], c.segY[0]}; }

// The state and position of a target record; the index is in range of its kind's records.
TargetView targetRecord(int kind, int i) {
  switch (kind) {
    case PSYCHO_TARGET_DANGO: return view(dangoPool[i]);
    case PSYCHO_TARGET_HOSHI: return view(hoshiPool[i]);
    case PSYCHO_TARGET_ZAKO: return view(zakoPool[i]);
    case PSYCHO_TARGET_HAYABUSA: return view(hayabusaPool[i]);
    case PSYCHO_TARGET_MANZI: return view(manziPool[i]);
    case PSYCHO_TARGET_MUKADE: return view(mukadePool[i]);
    case PSYCHO_TARGET_ZYAMA: return view(zyamaPool[i]);
    case PSYCHO_TARGET_SU: return view(suPool[i]);
    case PSYCHO_TARGET_IKA: return view(ikaPool[i]);
    case PSYCHO_TARGET_MIDORI_IKA: return view(midoriIkaPool[i]);
    case PSYCHO_TARGET_YAKKAI: return view(yakkaiPool[i]);
    case PSYCHO_TARGET_HEBI: return view(hebiPool[i]);
    case PSYCHO_TARGET_SHIRO_SU: return view(shiroSuPool[i]);
    case PSYCHO_TARGET_ZYAMA_SHIRO: return view(zyamaShiro);
    case PSYCHO_TARGET_SHIRO_YAKKAI: return view(shiroYakkai);
    case PSYCHO_TARGET_KURO_HEBI: return view(kuroHebi);
    default: return {0, 0, 0};
  }
}

enum { TARGET_ACTIVE = 2 };

int beamsInPlay() { return psychoLaserLevel >= 2 ? 6 : psychoLaserLevel >= 1 ? 4 : 2; }

// Even beams walk a pool upward, odd beams downward; a record outside the launch window is
// passed over for the next.
bool chooseFromPool(int beam, int kind) {
  const int n = recordCount(kind);
  for (int k = 0; k < n; ++k) {
    // With 10 records, beam 0 tries 0, 1, 2 and beam 1 tries 9, 8, 7, so a pair starts from
    // opposite ends.
    int i = beam % 2 == 0 ? k : n - 1 - k;
    TargetView t = targetRecord(kind, i);
    if (t.state != TARGET_ACTIVE || isPsychoTargetTaken(i, beam, kind) == 1) continue;
    if (launchPsychoLaser(i, beam, kind, t.x, t.y) == 1) return true;
  }
  return false;
}

// Kinds are tried in the order of their numbers, so the enum's order is the priority, and the
// pooled kinds must stay together before the single bosses. When nothing fits, the beam stays free
// for a later search.
void chooseTarget(int beam) {
  for (int kind = PSYCHO_TARGET_DANGO; kind <= PSYCHO_TARGET_SHIRO_SU; ++kind)
    if (chooseFromPool(beam, kind)) return;
  // The single bosses may be held by several beams at once.
  for (int kind = PSYCHO_TARGET_ZYAMA_SHIRO; kind <= PSYCHO_TARGET_KURO_HEBI; ++kind) {
    TargetView t = targetRecord(kind, 0);
    if (t.state == TARGET_ACTIVE && launchPsychoLaser(0, beam, kind, t.x, t.y) == 1) return;
  }
}

int beamDamage(int kind, int beam) {
  if (kind == PSYCHO_TARGET_DANGO) return 64;
  // A hit for 0 still uses up the beam and shows its explosion if the target has hit points left.
  if (kind == PSYCHO_TARGET_YAKKAI || kind == PSYCHO_TARGET_SHIRO_YAKKAI) return 0;
  return beam >= 4 ? 2 : 1;
}

bool headInArea(const PsychoBeam& b) { return insideLargeBoxLowEdgesIn(b.x[0], b.y[0]); }

void endBeam(PsychoBeam& b) {
  b.state = 0;
  // Clearing the kind gives up the claim on the target, since isPsychoTargetTaken looks at kind
  // and index and not at state.
  b.targetKind = PSYCHO_TARGET_NONE;
  b.targetIndex = 0;
}

void shiftTrail(PsychoBeam& b) {
  // Runs from the tail to the head, so each point takes the old value of the one before it; the
  // other way round would copy the head into the whole trail.
  for (int p = PSYCHO_TRAIL_POINTS - 1; p >= 1; --p) {
    b.x[p] = b.x[p - 1];
    b.y[p] = b.y[p - 1];
    b.heading[p] = b.heading[p - 1];
  }
  b.lastShiftTime = nowMs;
}

void flyBeam(int beam, float x, float y, int* hp) {
  PsychoBeam& b = psychoBeams[beam];
  if (nowMs - b.lastShiftTime >= 5) shiftTrail(b);
  // The heading is corrected on even frames; on the others the head flies straight on.
  if (frameParity == 0) {
    b.aim = bearingDegrees(b.x[0], b.y[0], x, y);
    turnAgainstBearingFolded(&b.heading[0], b.aim, 19.0f);
  }
  moveAngle24Layer15(b.heading[0], &b.x[0], &b.y[0], 8.6f);
  // The head has been moved above; the older points get just the world's drift, so the trail stays
  // where it was laid.
  for (int p = 1; p < PSYCHO_TRAIL_POINTS; ++p) {
    b.x[p] += scrollDeltaDiv15.x;
    b.y[p] += scrollDeltaDiv15.y;
  }
  if (!headInArea(b)) {
    // The beam is not freed here; a later updatePsychoLaserForTarget call sees state 3 and ends
    // it.
    b.state = 3;
    return;
  }
  for (int p = 0; p < PSYCHO_TRAIL_POINTS; ++p) drawPsychoLaserSegment(0, p, b.x[p] + 8, b.y[p] + 8, b.heading[p]);
  if (frameParity == 0) {
    if (equipmentSlots[SLOT_SCANNER].fitted == 1)
      drawTextA6(screenSurface, b.x[0] + 18, b.y[0] + 6, "PL NUMBER %d", beam + 1);
    drawPsychoLaserSegment(1, 0, x, y, 0);
  }
  SDL_Rect box = {toCoordinate16(x), toCoordinate16(y), 24, 24};
  if (overlapsPsychoLaser(&box, beam) != 1) return;
  damageByPsychoLaser(hp, beamDamage(b.targetKind, beam), beam);
  // The beam is already free here, but its position is untouched, so the head still marks the spot
  // for the explosion.
  if (*hp > 0) {
    spawnExplosionMedium(firstFreeEffectSlot(EFFECT_EXPLOSION_MEDIUM), b.x[0], b.y[0]);
    playSe(SE_HIT_1, 0, 2);
  }
}

}  // namespace

void choosePsychoLaserTargets() {
  if (equipmentSlots[SLOT_PSYCHO_LASER].fitted != 1) return;
  if (frameParity != 0 || framePhase3 != 0) return;
  const int beams = beamsInPlay();
  for (int beam = 0; beam < beams; ++beam) {
    const PsychoBeam& b = psychoBeams[beam];
    // The wait counts from the launch, not from the hit: a beam launched at 10000 that hits at
    // 10400 waits until 11500, while one that hits at 12000 can go at the next search.
    if (b.state != 0 || nowMs - b.launchTime < PSYCHO_REARM_MS) continue;
    if (b.targetKind == PSYCHO_TARGET_NONE) chooseTarget(beam);
  }
}

int launchPsychoLaser(int targetIndex, int beam, int targetKind, float x, float y) {
  // Both checks come before any write, so a refused launch leaves the beam free to try the next
  // record.
  if (!insidePsychoLaserBox(x, y)) return 0;
  if (beam < 0 || beam >= PSYCHO_BEAM_COUNT) return 0;
  PsychoBeam& b = psychoBeams[beam];
  const bool even = beam % 2 == 0;
  b.state = 1;
  // The beams start 6 px to either side of the craft's centre at x 300, and 12 px below its centre
  // at y 187.
  const float headX = even ? 294.0f : 306.0f;
  for (int p = 0; p < PSYCHO_TRAIL_POINTS; ++p) {
    b.x[p] = headX;
    b.y[p] = 199;
  }
  b.targetIndex = targetIndex;
  b.targetKind = targetKind;
  // The beams leave backwards, to either side.
  float h = bearingDegrees(x, y, headX, 199);
  // The sum is brought back into 0 to 360: an even beam at 300 goes to 435 and then 75, an odd one
  // at 100 to -35 and then 325.
  if (even) {
    h += 135;
    if (h > 360) h -= 360;
  } else {
    h -= 135;
    if (h < 0) h += 360;
  }
  for (float& heading : b.heading) heading = h;
  b.aim = bearingDegrees(headX, 199, x, y);
  b.launchTime = b.lastShiftTime = nowMs;
  playSe(SE_LASER, 0, 3);
  // Paid at launch whether or not the beam hits, and not checked against what is left, so a launch
  // can be what ends the flight.
  playerEnergy -= 1.331f;
  usedEnergyTotal += 1.331f;
  return 1;
}

int isPsychoTargetTaken(int targetIndex, int beam, int targetKind) {
  for (int other = 0; other < PSYCHO_BEAM_COUNT; ++other)
    if (other != beam && psychoBeams[other].targetKind == targetKind && psychoBeams[other].targetIndex == targetIndex)
      return 1;
  return 0;
}

void updatePsychoLaserForTarget(int targetIndex, int targetKind, int targetState, float x, float y, int* hp) {
  if (equipmentSlots[SLOT_PSYCHO_LASER].fitted != 1) return;
  for (int beam = 0; beam < PSYCHO_BEAM_COUNT; ++beam) {
    PsychoBeam& b = psychoBeams[beam];
    if (b.state == 3) {
      // Ends at whichever target's call comes first; on screen with a spark once a slot is free.
      if (headInArea(b)) {
        int slot = firstFreeEffectSlot(EFFECT_SPARK);
        if (slot < 0) continue;
        spawnSpark(slot, b.x[0] + 3, b.y[0] + 3);
      }
      endBeam(b);
    } else if (b.state == 1 && b.targetIndex == targetIndex && b.targetKind == targetKind) {
      // Free records call in too, which is how a beam learns that its target is gone.
      if (targetState != TARGET_ACTIVE) b.state = 3;
      else flyBeam(beam, x, y, hp);
    }
  }
}

int damageByPsychoLaser(int* hp, int damage, int beam) {
  *hp -= damage;
  // The damage counts even with a beam index out of range; just the freeing of the beam needs a
  // valid one.
  if (beam >= 0 && beam < PSYCHO_BEAM_COUNT) {
    psychoBeams[beam].state = 0;
    psychoBeams[beam].targetKind = PSYCHO_TARGET_NONE;
  }
  return 0;
}

// The 15-degree sector of an angle: sector k covers [15k - 7.5, 15k + 7.5).
static int sectorOf15(float angleDeg) {
  // Written as a negated test so that NaN is caught too, and the cast to int below stays in range.
  if (!(std::fabs(angleDeg) < 1e6f)) return 0;
  // 359 gives 366.5 / 15, floored to 24, which wraps to 0; -20 gives floor -1, which becomes 23.
  int k = int(std::floor((double(angleDeg) + 7.5) / 15.0)) % 24;
  return k < 0 ? k + 24 : k;
}

// The 15 trail points share seven rows, 7 px apart; points 1 to 5 use one row and 7 to 11 another.
static int segmentRow(int segment) {
  if (segment <= 0) return 0;
  if (segment <= 5) return 7;
  if (segment == 6) return 14;
  if (segment <= 11) return 21;
  if (segment == 12) return 28;
  if (segment == 13) return 35;
  return 42;
}

void drawPsychoLaserSegment(int mode, int segment, float x, float y, float angleDeg) {
  if (mode == 0) blitCell(imgShotL_A, 7 * sectorOf15(angleDeg), segmentRow(segment), 7, 7, x, y);
  else if (mode == 1) blitCell(imgShotL_B, 0, 0, 24, 24, x, y);
}
