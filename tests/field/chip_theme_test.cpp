/*
 * Checks the swap of map chip codes between the area sets and the storm set. Each test feeds one
 * row of codes through convertRow, which writes it to the global map, runs the swap and reads the
 * result back. The area letter, mission number and theme offset are globals too, so the tests set
 * those they depend on, and one case can rely on the offset left by the last.
 */
#include <gtest/gtest.h>

#include "field/chip_theme.h"
#include "field/terrain_map.h"
#include "screens/campaign_state.h"

namespace {

// One row of codes through a swap; the classes must not move.
std::vector<int32_t> convertRow(const std::vector<int32_t>& codes, int32_t mode) {
  // All three layers get the same codes, so once B and C are found equal to A, returning A speaks
  // for all of them.
  mapWidth = int32_t(codes.size());
  mapHeight = 1;
  for (size_t c = 0; c < codes.size(); ++c) {
    mapLayerA[0][c] = codes[c];
    mapLayerB[0][c] = codes[c];
    mapLayerC[0][c] = codes[c];
    mapClassA[0][c] = 7;
  }
  convertMapChipTheme(mode);
  std::vector<int32_t> out;
  for (size_t c = 0; c < codes.size(); ++c) {
    EXPECT_EQ(mapLayerB[0][c], mapLayerA[0][c]);
    EXPECT_EQ(mapLayerC[0][c], mapLayerA[0][c]);
    EXPECT_EQ(mapClassA[0][c], 7);
    out.push_back(mapLayerA[0][c]);
  }
  return out;
}

}  // namespace

TEST(ChipTheme, ToTheStormSetTakesSheetsOneThreeAndFourOfEveryArea) {
  // An area set has 54 codes, of which places 1 to 15 and 31 to 54 change: 40 becomes 162 + 40 =
  // 202 - 5 only for 35, so read the pairs by place.
  std::vector<int32_t> codes = {1,  55,  109, 15, 54, 108, 162, 31,  39,  40,  16,
                                70, 124, 30,  0,  -3, 163, 187, 212, 266, 470, 513};
  std::vector<int32_t> expected = {163, 163, 163, 177, 211, 211, 211, 188, 196, 197, 16,
                                   70,  124, 30,  0,   -3,  163, 187, 212, 266, 470, 513};
  EXPECT_EQ(convertRow(codes, CHIP_THEME_TO_STORM), expected);
}

TEST(ChipTheme, BackToTheCurrentAreasSetInEveryArea) {
  struct Case {
    uint8_t area, number;
    int32_t offset;
  } cases[] = {{'A', 3, 0},   {'B', 3, 54}, {'C', 3, 108},
               {'D', 2, 108}, {'C', 0, 0},  {'E', 0, 0}};  // D and E keep the last
  std::vector<int32_t> codes = {163, 177, 178, 187, 188, 211, 1, 300};
  // Differs from the 0 that the first case expects, so that case must really set it. The order of
  // cases matters: D and E expect the offset of the case before.
  mapThemeOffset = 108;
  for (const Case& c : cases) {
    areaLetter = c.area;
    missionNumber = c.number;
    std::vector<int32_t> expected = {c.offset + 1, c.offset + 15, 178, 187, c.offset + 31, c.offset + 54, 1, 300};
    EXPECT_EQ(convertRow(codes, CHIP_THEME_TO_AREA), expected) << c.area << int(c.number);
    EXPECT_EQ(mapThemeOffset, c.offset);
  }
}

TEST(ChipTheme, ARoundTripUsesTheCurrentAreaAndOtherModesDoNothing) {
  areaLetter = 'B';
  missionNumber = 11;
  std::vector<int32_t> row = convertRow({1, 16, 40}, CHIP_THEME_TO_STORM);
  // Mission B 11 has offset 54, so 40 goes to 202 and comes back as 54 + 40 = 94, not as 40.
  EXPECT_EQ(convertRow(row, CHIP_THEME_TO_AREA), (std::vector<int32_t>{55, 16, 94}));
  for (int32_t mode : {2, -1, 100}) EXPECT_EQ(convertRow({1, 163, 200}, mode), (std::vector<int32_t>{1, 163, 200}));
  // A map without storm chips is left as it is.
  EXPECT_EQ(convertRow({1, 55, 300}, CHIP_THEME_TO_AREA), (std::vector<int32_t>{1, 55, 300}));
}
