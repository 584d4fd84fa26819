/*
 * Runs two kinds of bombed target that show on the map as chips in layer C. updateGohreath goes
 * through its table, tests bombs against each intact record inside the large box and calls fell
 * once the hit points are gone. updateHonkyochi drives a single record one way through requested,
 * standing, hit and gone. testHonkyochiHits merely marks the hit there, and the next update
 * changes the chip and the count.
 */
#include "enemies/gohreath.h"

#include "enemies/bomb_hits.h"
#include "enemies/facilities.h"
#include "enemies/small_enemies.h"
#include "field/terrain_map.h"
#include "player/charge_bomb.h"
#include "player/homing_bomb.h"
#include "player/kaizyou_kichi.h"
#include "player/pickups.h"
#include "player/player_state.h"
#include "player/scanner_labels.h"
#include "screens/campaign_state.h"
#include "shell/hit_tests.h"
#include "shell/platform/platform.h"
#include "shell/screen_boxes.h"
#include "shell/smoke_and_popups.h"
#include "shell/sound_bank.h"

namespace {

// Writes only while the cell still shows the expected chip, so the wake call repeated on later
// frames changes nothing more.
void swapGohreathChip(const FacilityRecord& record, int32_t from, int32_t to) {
  int32_t* chip = facilityCell(mapLayerC, record);
  if (chip != nullptr && *chip == from) *chip = to;
}

// No destruction sequence: the reward, the sea base's share and the slower production at once.
void fell(FacilityRecord& record) {
  // Once out of FACILITY_INTACT the record is passed over by updateGohreath, so everything below
  // is paid once.
  record.state = FACILITY_DESTROYED;
  homingLock.locked = 0;
  rewardEnergy(0, float(132.01 + double(gameRand() % 73)), record.x, record.y);
  kaizyouKichiEnergyStore += 150.0f;
  explosionSmallAt(record.x, record.y);
  spawnBuhin(record.x, record.y);
  playSe(SE_ROUND_HIT, 0, 1);
  destroyedCount += 1;
  missionGohreathDestroyed += 1;
  remainingPoints -= 55;
  gohreathCount -= 1;
  facilityProductionDelayMs += 1750;
  carrierProductionDelayMs += 1750;
  swapGohreathChip(record, GOHREATH_CHIP_AWAKE, GOHREATH_CHIP_DESTROYED);
  int32_t* terrainClass = facilityCell(mapClassC, record);
  if (terrainClass != nullptr && *terrainClass == MAP_CLASS_FACILITY) *terrainClass = 0;
}

void setHonkyochiChip(int32_t chip) { mapLayerC[HONKYOCHI_ROW][HONKYOCHI_COLUMN] = chip; }

// One hit of anything is enough; the bombs that hit are used up, all of them.
void testHonkyochiHits() {
  SDL_Rect box = surfaceBox(honkyochi.x, honkyochi.y, 2, 20);
  // From techHomingBomb 1 on, plain bombs are not tested here: the return ends the function before
  // their loop.
  if (techHomingBomb >= 1) {
    tryLockHomingBomb(&box, LOCK_TARGET_HONKYOCHI, HONKYOCHI_LOCK_INDEX, honkyochi.x, honkyochi.y, 1);
    for (int bomb = 0; bomb < HOMING_BOMB_COUNT; ++bomb) {
      if (homingBombs.state[bomb] != HOMING_FALL_WINDOW && homingBombs.state[bomb] != HOMING_DIVE_WINDOW) continue;
      if (testHomingBombHit(&box, bomb) != 1) continue;
      playThrottledHitSound(HIT_SOUND_ATARI);
      homingBombs.state[bomb] = HOMING_FREE;
      explosionMediumAt(homingBombs.x[bomb], homingBombs.y[bomb]);
      // Several bombs may set this in one frame; shireitouCount still drops once, because
      // updateHonkyochi leaves HONKYOCHI_HIT in the same step.
      honkyochi.state = HONKYOCHI_HIT;
    }
    return;
  }
  for (int bomb = 0; bomb < BOMB_SLOT_COUNT; ++bomb) {
    if (!bombBurstsOver(&box, bomb)) continue;
    playThrottledHitSound(HIT_SOUND_ATARI);
    bombs[bomb].state = BOMB_SLOT_FREE;
    explosionMediumAt(bombs[bomb].x, bombs[bomb].y);
    honkyochi.state = HONKYOCHI_HIT;
  }
}

}  // namespace

void updateGohreath() {
  for (int i = 0; i < FACILITY_TABLE_SIZE; ++i) {
    FacilityRecord& record = gohreathTable[i];
    if (record.state != FACILITY_INTACT) continue;
    followFacilityCell(record);
    if (insideLargeBox(record.x, record.y)) {
      // It sleeps, unlabelled, until a hit has wounded it.
      if (record.hp < GOHREATH_FULL_HP) {
        swapGohreathChip(record, GOHREATH_CHIP_SLEEPING, GOHREATH_CHIP_AWAKE);
        drawScannerLabel(record.name, record.x, record.y, record.hp);
      }
      SDL_Rect box = surfaceBox(record.x, record.y, 5, 14);
      takeBombHits(&box, LOCK_TARGET_GOHREATH, i, record.x, record.y, &record.hp, BOMB_HIT_DAMAGE);
    }
    // Stands outside the box test, so a record without hit points falls wherever it is.
    if (record.hp <= 0) fell(record);
  }
}

void updateHonkyochi() {
  switch (honkyochi.state) {
    case HONKYOCHI_REQUESTED:
      shireitouCount += 1;
      honkyochi.name = "HONKYOCHI";
      setHonkyochiChip(HONKYOCHI_CHIP);
      honkyochi.state = HONKYOCHI_STANDING;
      break;
    case HONKYOCHI_STANDING:
      // Pixel place of the fixed cell at 24 pixels per cell: column 124 * 24 = 2976 and row 79 *
      // 24 = 1896. Change these together with HONKYOCHI_COLUMN and HONKYOCHI_ROW.
      honkyochi.x = mapOrigin.x + 2976.0f;
      honkyochi.y = mapOrigin.y + 1896.0f;
      if (!insideLargeBox(honkyochi.x, honkyochi.y)) break;
      drawScannerLabel(honkyochi.name, honkyochi.x, honkyochi.y, 0);
      testHonkyochiHits();
      break;
    case HONKYOCHI_HIT:
      setHonkyochiChip(HONKYOCHI_FALLEN_CHIP);
      shireitouCount -= 1;
      honkyochi.state = HONKYOCHI_GONE;
      break;
    default: break;
  }
}
