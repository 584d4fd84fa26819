// The generated backdrop sheets as the field background tiles them, one picture per kind of
// mission kept as an artefact: every one covers the screen, and where a mission flies over the bare
// backdrop (SENKAN, KUUSEN, the ending stage) its tile grid does not show.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "field/field_background.h"
#include "harness/harness.h"
#include "player/player_state.h"
#include "screens/campaign_state.h"
#include "shell/main_loop.h"

namespace {

struct BackdropCase {
  const char* name;
  uint8_t area, number;
  int32_t type;
  bool bare;  // no terrain map is drawn over it
};
const BackdropCase kCases[] = {
    {"senkan_a", 'A', 2, MISSION_TYPE_SENKAN, true},      {"senkan_b", 'B', 3, MISSION_TYPE_SENKAN, true},
    {"senkan_c", 'C', 4, MISSION_TYPE_SENKAN, true},      {"senkan_d", 'D', 4, MISSION_TYPE_SENKAN, true},
    {"kuusen_a", 'A', 7, MISSION_TYPE_KUUSEN, true},      {"kuusen_b", 'B', 9, MISSION_TYPE_KUUSEN, true},
    {"kuusen_c", 'C', 7, MISSION_TYPE_KUUSEN, true},      {"ending", 'F', 5, MISSION_TYPE_SEA_ONLY, true},
    {"bakugeki_d", 'D', 1, MISSION_TYPE_BAKUGEKI, false}, {"ruins", 'A', 0, MISSION_TYPE_ISEKI_CHOUSA, false},
    {"area_x", 'D', 5, MISSION_TYPE_BAKUGEKI, false},     {"area_e", 'E', 5, MISSION_TYPE_SEA_ONLY, false},
};

// Above this, patches of a quarter tile stand out from one another and the repeat shows at a glance.
const double kMostBlockContrast = 0.02;

// Brightness as the eye weighs the channels, 0..1.
double brightness(uint32_t rgb) {
  return (0.2126 * (rgb >> 16 & 255) + 0.7152 * (rgb >> 8 & 255) + 0.0722 * (rgb & 255)) / 255;
}

// How strongly the picture varies between blocks of a quarter tile: the large light and dark
// patches by which a repeat is seen at a glance. Fine grain averages out inside the blocks.
double blockContrast(int block) {
  std::vector<double> means;
  for (int by = 0; by + block <= 375; by += block)
    for (int bx = 0; bx + block <= 600; bx += block) {
      double sum = 0;
      for (int y = by; y < by + block; ++y)
        for (int x = bx; x < bx + block; ++x) sum += brightness(rgbAt(x, y));
      means.push_back(sum / (block * block));
    }
  double mean = 0, var = 0;
  for (double m : means) mean += m;
  mean /= double(means.size());
  for (double m : means) var += (m - mean) * (m - mean);
  return std::sqrt(var / double(means.size()));
}

class FieldBackdropPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    harnessLoadImages();
  }
  void TearDown() override { harnessStop(); }
};

}  // namespace

TEST_F(FieldBackdropPictures, EveryKindOfMissionIsCoveredAndTheBareOnesShowNoGrid) {
  const uint32_t unpainted = mapRgb(255, 0, 255);
  for (const BackdropCase& c : kCases) {
    areaLetter = c.area;
    missionNumber = c.number;
    missionType = c.type;
    backdropLayer1Offset = {-17.0f, 11.0f};
    backdropLayer2Offset = {31.0f, -23.0f};
    backdropAnimFrame = backdropCAnimFrame = 0;
    fillScreen(unpainted);
    drawFieldBackground();
    EXPECT_TRUE(saveSurfacePng(screenSurface, artefactPath(std::string("backdrop_") + c.name + ".png")));
    int uncovered = 0;
    for (int y = 0; y < 375; ++y)
      for (int x = 0; x < 600; ++x) uncovered += pixelAt(x, y) == unpainted;
    EXPECT_EQ(uncovered, 0) << c.name;
    if (c.bare) {
      EXPECT_LT(blockContrast(12), kMostBlockContrast) << c.name << " shows patches the size of its tiles";
    }
  }
}
