// A mission over each of the 46 generated maps: the backdrop, the three chip layers under the
// moving origin, the small map, and a PNG of a frame over mapA01 kept as a build artefact.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "field/field_background.h"
#include "field/map_drawing.h"
#include "field/sky_layers.h"
#include "field/terrain_map.h"
#include "field/weather.h"
#include "field/weather_composers.h"
#include "field_call_trace.h"
#include "field_test_sheets.h"
#include "player/player_state.h"
#include "screens/campaign_state.h"
#include "shell/image_bank.h"

namespace {

// The middle of the mission frame as the shell runs it: background, composer, small map.
void runFieldFrame() {
  drawFieldBackground();
  int32_t w = weatherCode;
  if (w >= 0 && w <= 2) composeKosameFrame();
  else if (w <= 4 && w >= 0) composeArashiFrame();
  else if (w <= 6 && w >= 0) composeKumoriFrame();
  else if (w == 7) composeOhyukiFrame();
  else if (w >= 8 && w <= 12) composeKaiseiFrame();
  else if (w == 13) composeAppareFrame();
  else if (w >= 14 && w <= 23) composeHareFrame();
  else if (w == WEATHER_BOSS_STORM) composeBossStormFrame();
  else if (w == WEATHER_KOSAME_EVENT) composeKosameEventFrame();
  else if (w == WEATHER_RAIN) composeRainFrame();
  else if (w == WEATHER_ENDING) composeEndingFrame();
  drawSmallMap(162);
}

struct Mission {
  uint8_t area, number;
  int32_t type;
  bool bare;
};

// The kind each map's mission has at launch (KUUSEN 1, SENKAN 2; the ruin of C is kind 5).
const Mission MISSIONS[] = {
    {'A', 255, 0, false}, {'A', 0, 3, false}, {'A', 1, 0, false},  {'A', 2, 2, true},   {'A', 3, 0, false},
    {'A', 4, 2, true},    {'A', 5, 0, false}, {'A', 6, 2, true},   {'A', 7, 1, true},   {'A', 8, 0, false},
    {'A', 9, 2, true},    {'A', 10, 1, true}, {'A', 11, 0, false}, {'B', 0, 3, false},  {'B', 1, 0, false},
    {'B', 2, 0, false},   {'B', 3, 2, true},  {'B', 4, 0, false},  {'B', 5, 2, true},   {'B', 6, 2, true},
    {'B', 7, 0, false},   {'B', 8, 2, true},  {'B', 9, 1, true},   {'B', 10, 1, true},  {'B', 11, 0, false},
    {'C', 0, 5, false},   {'C', 1, 0, false}, {'C', 2, 0, false},  {'C', 3, 0, false},  {'C', 4, 2, true},
    {'C', 5, 0, false},   {'C', 6, 2, true},  {'C', 7, 1, true},   {'C', 8, 0, false},  {'C', 9, 2, true},
    {'C', 10, 1, true},   {'C', 11, 0, false}, {'D', 0, 3, false}, {'D', 1, 0, false},  {'D', 2, 0, false},
    {'D', 3, 0, false},   {'D', 4, 2, true},  {'D', 5, 0, false},  {'E', 5, 10, false}, {'F', 5, 10, false},
    {'Z', 0, 0, false},
};

class FieldFrame : public testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    loadSceneImages();
    loadMapImages();
    // Stand-ins for sheets the data folder does not hold, so every chip and tile draws.
    int tint = 1;
    for (const ImageSheet& sheet : imageSheets) {
      if (*sheet.handle != nullptr) continue;
      if (sheet.family != IMAGE_FAMILY_MAP && sheet.family != IMAGE_FAMILY_SCENE) continue;
      bool back = std::strncmp(sheet.stem, "ImgBack", 7) == 0;
      bool small = back && (sheet.stem[7] == 'C' || sheet.stem[7] == 'G');
      if (std::strcmp(sheet.stem, "ImgMapRader") == 0) sheets.put(sheet.handle, makeCellSheet(tint, 22, 1, 1));
      else if (back) sheets.put(sheet.handle, makeSolidSheet(small ? 24 : 48, small ? 24 : 48, uint8_t(tint * 3), 90, 120));
      else if (std::strncmp(sheet.stem, "ImgMap", 6) == 0 || std::strcmp(sheet.stem, "ImgGohreath") == 0)
        sheets.put(sheet.handle, makeCellSheet(tint % 26, 15, 2));
      ++tint;
    }
    scrollDeltaDiv72 = scrollDeltaDiv30 = scrollDelta2Div9 = {0.0f, 0.0f};
    // Only the field: the enemies, the sea base and the craft stay out of the picture.
    skipRealFieldCall("dispatchEnemies", true);
  }
  void TearDown() override {
    skipRealFieldCall("dispatchEnemies", false);
    harnessStop();
  }

  void launch(const Mission& m) {
    areaLetter = m.area;
    missionNumber = m.number;
    missionType = m.type;
    weatherCode = m.area == 'F' ? WEATHER_ENDING : 8;
    loadMapFile();
    // The map's middle under the screen.
    mapOrigin = {300.0f - 12.0f * float(mapWidth), 187.0f - 12.0f * float(mapHeight)};
  }
  std::vector<uint32_t> screenPixels() {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
      for (int x = 0; x < SCREEN_WIDTH; ++x) pixels.push_back(pixelAt(x, y));
    return pixels;
  }
  SheetSwap sheets;
};

}  // namespace

TEST_F(FieldFrame, EveryMapShowsItsBackdropChipsAndSmallMapUnderAMovingOrigin) {
  for (const Mission& m : MISSIONS) {
    SCOPED_TRACE(std::string(1, char(m.area)) + std::to_string(m.number));
    launch(m);
    PointF origin = mapOrigin;
    PointF backdrop1 = backdropLayer1Offset, backdrop2 = backdropLayer2Offset;
    PointF skyA = skyAPosition;  // the sky over the field moves every frame
    int32_t anim = backdropAnimFrame, animC = backdropCAnimFrame;
    frameParity = 0;

    // The same frame once without the map: the difference is what the chips and the small map drew.
    int32_t width = mapWidth;
    mapWidth = 0;
    fillScreen(mapRgb(255, 0, 255));
    runFieldFrame();
    std::vector<uint32_t> bare = screenPixels();
    int unpainted = 0;
    for (uint32_t p : bare) unpainted += p == mapRgb(255, 0, 255);
    if (m.area != 'Z') {
      EXPECT_EQ(unpainted, 0);  // the backdrop covers the whole screen
    }

    mapWidth = width;
    mapOrigin = origin;
    backdropLayer1Offset = backdrop1, backdropLayer2Offset = backdrop2;
    backdropAnimFrame = anim, backdropCAnimFrame = animC;
    skyAPosition = skyA;
    fillScreen(mapRgb(255, 0, 255));
    runFieldFrame();
    std::vector<uint32_t> withMap = screenPixels();
    int fieldDiffers = 0, radarDiffers = 0;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
      for (int x = 0; x < SCREEN_WIDTH; ++x)
        if (withMap[size_t(y * SCREEN_WIDTH + x)] != bare[size_t(y * SCREEN_WIDTH + x)]) {
          if (x >= 432 && y >= 168 && x < 432 + mapWidth && y < 168 + mapHeight) ++radarDiffers;
          else ++fieldDiffers;
        }
    EXPECT_EQ(fieldDiffers > 0, !m.bare);
    EXPECT_EQ(radarDiffers > 0, !m.bare);

    // The origin moves with the terrain layer every frame and wraps at its bounds.
    scrollDeltaDiv30 = {-3.0f, 2.0f};
    runFieldFrame();
    EXPECT_EQ(mapOrigin.x, origin.x - 3.0f);
    EXPECT_EQ(mapOrigin.y, origin.y + 2.0f);
    mapOrigin = {-float(mapWidth * 24 + 300), 0.0f};
    runFieldFrame();
    EXPECT_EQ(mapOrigin.x, 900.0f);
    scrollDeltaDiv30 = {0.0f, 0.0f};
  }
}

TEST_F(FieldFrame, FacilityChipsAnimateAndAFrameOverMapA01IsKept) {
  launch({'A', 1, 0, false});
  int fc = -1, fr = -1;
  for (int r = 0; r < mapHeight && fc < 0; ++r)
    for (int c = 0; c < mapWidth; ++c)
      if (mapLayerC[r][c] >= 470 && mapLayerC[r][c] <= 473) {
        fc = c, fr = r;
        break;
      }
  ASSERT_GE(fc, 0);
  // The facility under the craft's point of view.
  mapOrigin = {288.0f - 24.0f * float(fc), 175.0f - 24.0f * float(fr)};
  frameParity = 0;
  animCounter315 = 0;
  runFieldFrame();
  std::vector<uint32_t> first;
  for (int y = 175; y < 199; ++y)
    for (int x = 288; x < 312; ++x) first.push_back(pixelAt(x, y));
  EXPECT_TRUE(saveSurfacePng(screenSurface, artefactPath("field_mapA01.png")));
  animCounter315 = 16;  // column 3 of the animation
  runFieldFrame();
  int changed = 0;
  for (int y = 175; y < 199; ++y)
    for (int x = 288; x < 312; ++x) changed += pixelAt(x, y) != first[size_t((y - 175) * 24 + x - 288)];
  EXPECT_GT(changed, 0);
}
