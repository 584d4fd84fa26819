// The generated chunks, as the sound bank loads them, are levelled within their kind: no effect
// stands out of the others (LOCK ON once did by 6 to 15 dB), nor a voice or a menu sound.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../assets/audio_level.h"
#include "harness/harness.h"
#include "shell/sound_bank.h"

namespace {

constexpr int DEVICE_RATE = 22050;  // loadSounds opens the device at 22050 Hz, S16LSB stereo
constexpr float FEW_DB = 3.0f;

// The loudness of a loaded chunk by the generator's own measure, on its left channel.
float chunkLevelDb(const Mix_Chunk* c) {
  const Sint16* s = reinterpret_cast<const Sint16*>(c->abuf);
  std::vector<float> left(c->alen / 4);
  for (size_t i = 0; i < left.size(); ++i) left[i] = s[2 * i] / 32768.0f;
  return loudestWindowDb(left.data(), left.size(), size_t(LEVEL_WINDOW_SECONDS * DEVICE_RATE));
}

struct Sound {
  std::string name;
  Mix_Chunk* chunk;
};

class SoundLevels : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    loadSounds();
  }
  void TearDown() override {
    freeSounds();
    harnessStop();
  }

  // Every member of a kind within a few dB of the kind's median.
  static void expectLevelled(const char* kind, const std::vector<Sound>& sounds) {
    std::vector<float> levels;
    for (const Sound& s : sounds) {
      ASSERT_NE(s.chunk, nullptr) << s.name;
      levels.push_back(chunkLevelDb(s.chunk));
    }
    std::vector<float> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    const float median = sorted[sorted.size() / 2];
    for (size_t i = 0; i < sounds.size(); ++i)
      EXPECT_NEAR(levels[i], median, FEW_DB) << kind << " " << sounds[i].name;
  }
};

}  // namespace

TEST_F(SoundLevels, EachKindOfChunkIsLevelledWithinAFewDb) {
  std::vector<Sound> voices, effects, loops, menu;
  for (int i = 0; i < VOICE_COUNT; ++i) voices.push_back({"voice " + std::to_string(i), voiceChunks[i]});
  for (int i = 0; i < SE_COUNT; ++i) (i == 3 || i == 13 ? loops : effects).push_back({seCaptions[i], seChunks[i]});
  for (int i = 0; i < SWITCH_COUNT; ++i) menu.push_back({"menu sound " + std::to_string(i), switchChunks[i]});
  expectLevelled("voice", voices);
  expectLevelled("effect", effects);
  expectLevelled("looping effect", loops);
  expectLevelled("menu sound", menu);
}
