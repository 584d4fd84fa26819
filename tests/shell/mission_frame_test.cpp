#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/weather_composers.h"
#include "harness/harness.h"
#include "shell/game_state.h"
#include "shell/mission_frame.h"
#include "shell/text.h"
#include "support/drawn_texts.h"
#include "trace/call_trace.h"

namespace {

struct MissionFrameTest : ::testing::Test {
  SDL_Surface* savedFont = nullptr;
  SDL_Surface* codedFont = nullptr;
  void SetUp() override {
    harnessStart();
    savedFont = fontA6;
    codedFont = makeCodedSheet(FONT_CELL_SMALL);
    fontA6 = codedFont;
    remainingPoints = 1;  // a mission still running: the progress step takes no clear
  }
  void TearDown() override {
    holdBack("dispatchEnemies", false);
    fontA6 = savedFont;
    SDL_FreeSurface(codedFont);
    harnessStop();
  }
};

// The traced calls a composer makes when called on its own, the dispatcher held back (its own
// test follows its calls).
std::vector<std::string> composerCalls(void (*composer)()) {
  if (composer == nullptr) return {};
  startCallTrace();
  composer();
  stopCallTrace();
  return tracedCallNames();
}

TEST_F(MissionFrameTest, ScreenERunsTheFrameInItsOrderWithTheComposerOfTheWeather) {
  const struct {
    int32_t code;
    void (*composer)();
    // clang-format off
  } cases[] = {
      {-1, nullptr},
      {0, composeKosameFrame},      {2, composeKosameFrame},      {3, composeArashiFrame},
      {4, composeArashiFrame},      {5, composeKumoriFrame},      {6, composeKumoriFrame},
      {7, composeOhyukiFrame},      {8, composeKaiseiFrame},      {12, composeKaiseiFrame},
      {13, composeAppareFrame},     {14, composeHareFrame},       {23, composeHareFrame},
      {24, nullptr},                {42, nullptr},                {43, composeBossStormFrame},
      {44, nullptr},                {45, composeKosameEventFrame}, {46, nullptr},
      {47, composeRainFrame},       {48, composeEndingFrame},     {49, nullptr},
  };
  // clang-format on
  holdBack("dispatchEnemies", true);
  for (const auto& c : cases) {
    weatherCode = c.code;
    enterScreen(SCREEN_MISSION);
    const std::vector<std::string> composed = composerCalls(c.composer);
    if (c.composer) {
      ASSERT_FALSE(composed.empty()) << "weather " << c.code;
    }
    startCallTrace();
    ASSERT_EQ(runPasses(1), 1);
    // The whole frame: the background and the KAME, the weather's own composer, the triggers.
    std::vector<std::string> frame = {"drawFieldBackground", "updateKame"};
    frame.insert(frame.end(), composed.begin(), composed.end());
    frame.insert(frame.end(), {"triggerKuroHebi", "triggerZyamaShiro", "triggerKame"});
    EXPECT_EQ(tracedCallNames(), frame) << "weather " << c.code;
    // The field background first, the terrain map and the dispatcher only inside a composer,
    // the RAIN composer's HEBI after the dispatcher. The KAME sails under the terrain, before the
    // composer; the boss triggers follow it.
    std::vector<std::string> field =
        tracedCallNames({"drawFieldBackground", "updateKame", "scrollAndDrawMap", "dispatchEnemies",
                         "spawnHebiEveryMinute", "triggerKuroHebi", "triggerZyamaShiro", "triggerKame"});
    std::vector<std::string> wantField = {"drawFieldBackground", "updateKame"};
    if (c.composer) wantField.insert(wantField.end(), {"scrollAndDrawMap", "dispatchEnemies"});
    if (c.code == 47) wantField.push_back("spawnHebiEveryMinute");
    wantField.insert(wantField.end(), {"triggerKuroHebi", "triggerZyamaShiro", "triggerKame"});
    EXPECT_EQ(field, wantField) << "weather " << c.code;
  }
}

// The label's first cell is the coded sheet's "K": its top-left pixel is far from black.
TEST_F(MissionFrameTest, SeaBaseLabelBlinksBesideTheBaseOnlyWhileItExists) {
  const uint32_t black = mapRgb(0, 0, 0);
  // Only the label: what the dispatcher draws (the sea base, the craft) stays out of the picture.
  holdBack("dispatchEnemies", true);
  kaizyouKichiOffset = {-40.5f, 20.0f};  // label at (271.5, 233)
  const struct {
    int32_t present, parity;
    bool drawn;
  } cases[] = {{1, 0, true}, {1, 1, false}, {0, 0, false}, {2, 0, false}};
  for (const auto& c : cases) {
    kaizyouKichiPresent = c.present;
    frameParity = c.parity;
    fillScreen(black);
    startTextLog();
    runMissionFrame();
    EXPECT_EQ(pixelAt(271, 233) != black, c.drawn) << c.present << "," << c.parity;
    // The panels' heading of the base reads the same words: only the label is the words alone.
    std::vector<DrawnText> labels;
    for (const DrawnText& t : loggedTexts())
      if (t.text == "KAIZYOU KICHI") labels.push_back(t);
    const DrawnText label = {FACE_A6, 271.5f, 233, "KAIZYOU KICHI"};
    EXPECT_EQ(labels, c.drawn ? std::vector<DrawnText>{label} : std::vector<DrawnText>{})
        << c.present << "," << c.parity;
    if (c.drawn) expectTextsInclude({label}, "the mission frame with the sea base");
    EXPECT_EQ(pixelAt(270, 233), black);
  }
}

}  // namespace
