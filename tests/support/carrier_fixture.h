// The carriers' tests: a launched mission's pools and craft with the calls the carriers hand on
// recorded (enemy_fixture.h), and the part layout of the carrier body as the game draws it.
#pragma once
#include "support/enemy_fixture.h"

#include "bosses/yakkai.h"

// A piece of the body: a part by its index, or the core (index 36). Offsets from the top left.
struct PieceGeometry {
  const char* name;
  int index;
  int boxX, boxY, boxW, boxH;
  int anchorX, anchorY;
  char group;  // 'A'..'E', 'K' for the core
};

const int CORE = 36;

// The body's layout: hit boxes and anchors of every piece.
const PieceGeometry carrierGeometry[37] = {
    {"A0", 0, 48, 24, 48, 24, 48, 18, 'A'},      {"A1", 1, 48, 48, 48, 24, 48, 54, 'A'},
    {"A2", 2, 96, 24, 48, 24, 120, 18, 'A'},     {"A3", 3, 96, 48, 48, 24, 120, 54, 'A'},
    {"B0", 4, 12, 12, 48, 24, 24, 12, 'B'},      {"B1", 5, 12, 60, 48, 24, 24, 60, 'B'},
    {"B2", 6, 132, 12, 48, 24, 144, 12, 'B'},    {"B3", 7, 132, 60, 48, 24, 144, 60, 'B'},
    {"C0", 8, 12, 0, 24, 24, 12, 0, 'C'},        {"C1", 9, 12, 72, 24, 24, 12, 72, 'C'},
    {"C2", 10, 156, 0, 24, 24, 156, 0, 'C'},     {"C3", 11, 156, 72, 24, 24, 156, 72, 'C'},
    {"C4", 12, 48, 12, 24, 24, 48, 12, 'C'},     {"C5", 13, 48, 60, 24, 24, 48, 60, 'C'},
    {"C6", 14, 120, 12, 24, 24, 120, 12, 'C'},   {"C7", 15, 120, 60, 24, 24, 120, 60, 'C'},
    {"D0", 16, 0, 24, 24, 12, 0, 18, 'D'},       {"D1", 17, 12, 12, 24, 12, 12, 6, 'D'},
    {"D2", 18, 108, 18, 24, 12, 108, 12, 'D'},   {"D3", 19, 0, 60, 24, 12, 0, 54, 'D'},
    {"D4", 20, 12, 72, 24, 12, 12, 66, 'D'},     {"D5", 21, 108, 66, 24, 12, 108, 60, 'D'},
    {"D6", 22, 60, 18, 24, 12, 60, 12, 'D'},     {"D7", 23, 156, 12, 24, 12, 156, 12, 'D'},
    {"D8", 24, 168, 24, 24, 12, 168, 18, 'D'},   {"D9", 25, 60, 66, 24, 12, 60, 60, 'D'},
    {"D10", 26, 156, 72, 24, 12, 156, 66, 'D'},  {"D11", 27, 168, 60, 24, 12, 168, 60, 'D'},
    {"E0", 28, 48, 0, 12, 24, 48, 0, 'E'},       {"E1", 29, 144, 54, 12, 24, 138, 54, 'E'},
    {"E2", 30, 48, 72, 12, 24, 42, 72, 'E'},     {"E3", 31, 144, 18, 12, 24, 138, 18, 'E'},
    {"E4", 32, 36, 54, 12, 24, 30, 54, 'E'},     {"E5", 33, 132, 0, 12, 24, 126, 0, 'E'},
    {"E6", 34, 36, 18, 12, 24, 30, 18, 'E'},     {"E7", 35, 132, 72, 12, 24, 126, 72, 'E'},
    {"core", CORE, 78, 30, 36, 36, 84, 36, 'K'},
};

inline uint32_t& aliveOf(YakkaiRecord& r, int piece) { return piece == CORE ? r.coreAlive : r.partAlive[piece]; }
inline int32_t& hpOf(YakkaiRecord& r, int piece) { return piece == CORE ? r.coreHp : r.partHp[piece]; }

// Every piece but these taken off the body.
inline void keepOnly(YakkaiRecord& r, std::initializer_list<int> pieces) {
  for (int p = 0; p <= CORE; ++p) aliveOf(r, p) = 0;
  for (int p : pieces) aliveOf(r, p) = 1;
}

// An energy pop-up of that amount within a few pixels of (x, y), as the mission frame leaves it
// (it rises in the player step after the carrier paid it).
inline bool popupNear(float amount, float x, float y) {
  for (const EnergyPopup& p : energyPopupPool)
    if (p.active == 1 && p.amount == amount && std::fabs(p.x - x) < 4 && std::fabs(p.y - y) < 4) return true;
  return false;
}

class CarrierTest : public TracedEnemyTest {
 protected:
  // An active carrier from the edge spawner, held still with its top left at (x, y), its hit
  // gates open (a reused record would keep the stamps of its last user).
  YakkaiRecord& carrierAt(float x, float y) {
    int slot = 0;
    while (slot < YAKKAI_POOL_SIZE && yakkaiPool[slot].state != YAKKAI_FREE) ++slot;
    lastYakkaiEdgeSpawnMs = nowMs - 27000;
    spawnYakkaiFromEdge();
    YakkaiRecord& r = yakkaiPool[slot];
    r.x = x;
    r.y = y;
    r.speed = 0;
    r.timerMs = r.contactMs = 0;
    return r;
  }

  // A main shot's 24 x 24 box overlapping a piece's box by one pixel at its top-left corner.
  static void shotOnCorner(int slot, const YakkaiRecord& r, const PieceGeometry& g) {
    aimShotAt(slot, r.x + float(g.boxX - 23), r.y + float(g.boxY - 23));
  }

  static int mediumExplosions() {
    int n = 0;
    for (const EffectSlot& e : effectPool) n += e.explosionMediumActive == 1;
    return n;
  }
};
