// The SCANNER labels: name and hit points beside an object, only with the SCANNER fitted and
// on even frames.
#include <gtest/gtest.h>

#include "player/pickups.h"
#include "player/player_state.h"
#include "player/scanner_labels.h"
#include "shell/frame_pacer.h"
#include "shell/main_loop.h"
#include "support/hud_text.h"

namespace {

const uint32_t background = 0x00204060;

class ScannerLabels : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    useCodedFaces();
    equipmentSlots[SLOT_SCANNER].owned = 1;
    equipmentSlots[SLOT_SCANNER].fitted = 1;
    fillScreen(background);
  }
  void TearDown() override { harnessStop(); }
};

TEST_F(ScannerLabels, EachRoutineDrawsItsLinesTwentyFourPixelsRightOfTheSprite) {
  drawScannerLabel("DANGO BA", 100.5f, 40, 64);
  EXPECT_EQ(textAt(FACE_B6, 124, 40, "DANGO BA"), "DANGO BA");
  EXPECT_EQ(textAt(FACE_B6, 124, 46, "HP:64"), "HP:64");
  drawScannerName("BUHIN", 300, 200);
  EXPECT_EQ(textAt(FACE_B6, 324, 200, "BUHIN "), "BUHIN ");
  EXPECT_EQ(textAt(FACE_B6, 324, 206, 3), "   ");
  drawScannerHp(-30, 300, -2);
  EXPECT_EQ(textAt(FACE_B6, -6, 300, " P:-2"), " P:-2");  // its "H" lies off the screen
  // A label without a name shows its hit points alone.
  drawScannerLabel(nullptr, 400, 100, 7);
  EXPECT_EQ(textAt(FACE_B6, 424, 100, 4), "    ");
  EXPECT_EQ(textAt(FACE_B6, 424, 106, "HP:7"), "HP:7");
  drawScannerName(nullptr, 400, 150);
  EXPECT_EQ(textAt(FACE_B6, 424, 150, 4), "    ");
}

TEST_F(ScannerLabels, NothingShowsWithoutTheScannerFittedOrOnOddFrames) {
  const struct {
    uint8_t fitted;
    int32_t parity;
  } cases[] = {{0, 0}, {1, 1}, {0, 1}};
  for (const auto& c : cases) {
    equipmentSlots[SLOT_SCANNER].fitted = c.fitted;  // owned all the while
    frameParity = c.parity;
    drawScannerLabel("ZAKO CA", 100, 40, 3);
    drawScannerName("HAKASE", 100, 80);
    drawScannerHp(100, 120, 9);
    for (int y : {40, 46, 80, 120}) EXPECT_EQ(textAt(FACE_B6, 124, y, 7), "       ") << y;
  }
}

// The pickups tag themselves a little left of the usual place.
TEST_F(ScannerLabels, PickupsNameThemselvesBesideTheirSprites) {
  putBackAsAtStart(pickups);
  pickups[0] = PickupRecord{PICKUP_BUHIN_B, 0, 0, 0, 0, 0, 0, 60, 40, nullptr};
  pickups[1] =
      PickupRecord{PICKUP_UTYUUZIN, 0, 0, 0, 0, 0, nowMs - UTYUUZIN_WALK_MS, 60, 100, nullptr};  // turning: still
  updatePickups();
  EXPECT_EQ(textAt(FACE_B6, 60 - 6 + 24, 40, "BUHIN"), "BUHIN");
  EXPECT_EQ(textAt(FACE_B6, 60 - 3 + 24, 100, "UTYUUZIN"), "UTYUUZIN");
}

}  // namespace
