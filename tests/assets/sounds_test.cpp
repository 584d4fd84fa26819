// The generated sounds in ./data, loaded by the game's own sound bank.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "../assets/audio_level.h"
#include "harness/harness.h"
#include "shell/sound_bank.h"

namespace {

constexpr int DEVICE_RATE = 22050;
constexpr int DEVICE_FRAME_BYTES = 4;  // S16LSB stereo, as loadSounds opens the device

double chunkSeconds(const Mix_Chunk* c) { return double(c->alen) / DEVICE_FRAME_BYTES / DEVICE_RATE; }

// Left-channel samples of a chunk in the device format.
const Sint16* leftSamples(const Mix_Chunk* c) { return reinterpret_cast<const Sint16*>(c->abuf); }

// The jump from the last frame back to the first, against the sound's ordinary sample-to-sample
// movement: a loop that clicks jumps far further than the sound ever moves by itself.
void expectSeamless(const Mix_Chunk* c, const std::string& name) {
  const Sint16* s = leftSamples(c);
  const int frames = int(c->alen / DEVICE_FRAME_BYTES);
  ASSERT_GT(frames, 1000) << name;
  double sum = 0;
  for (int i = 1; i < frames; ++i) sum += std::abs(s[2 * i] - s[2 * (i - 1)]);
  const double meanStep = sum / (frames - 1);
  const int seam = std::abs(s[0] - s[2 * (frames - 1)]);
  EXPECT_LE(seam, 4.0 * meanStep + 64) << name << " clicks where it loops";
  // Something is playing across the seam, not silence faded in and out.
  int loudAtEnds = 0;
  for (int i = 0; i < 200; ++i)
    loudAtEnds = std::max({loudAtEnds, std::abs(int(s[2 * i])), std::abs(int(s[2 * (frames - 1 - i)]))});
  EXPECT_GT(loudAtEnds, 500) << name << " fades out instead of looping";
}

// The loudness of a loaded chunk by the generator's own measure, on its left channel.
float chunkLevelDb(const Mix_Chunk* c) {
  const Sint16* s = leftSamples(c);
  std::vector<float> left(c->alen / DEVICE_FRAME_BYTES);
  for (size_t i = 0; i < left.size(); ++i) left[i] = s[2 * i] / 32768.0f;
  return loudestWindowDb(left.data(), left.size(), size_t(LEVEL_WINDOW_SECONDS * DEVICE_RATE));
}

// The loudest sample of a chunk in the device format, either channel.
int chunkPeak(const Mix_Chunk* c) {
  const Sint16* s = leftSamples(c);
  int peak = 0;
  for (size_t i = 0; i < c->alen / 2; ++i) peak = std::max(peak, std::abs(int(s[i])));
  return peak;
}

float medianOf(std::vector<float> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// A tune decoded whole into a chunk, as the mixer would play it; nullptr when it does not load.
Mix_Chunk* decodeTrack(int index) {
  const std::string path = std::string("data/") + musicTrackStems[index] + ".dat";
  return Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
}

struct NamedChunk {
  std::string name;
  Mix_Chunk* chunk;
};

// Every member of a kind within a few dB of the kind's median.
void expectLevelled(const char* kind, const std::vector<NamedChunk>& sounds) {
  const float fewDb = 3.0f;
  std::vector<float> levels;
  for (const NamedChunk& s : sounds) {
    ASSERT_NE(s.chunk, nullptr) << s.name;
    levels.push_back(chunkLevelDb(s.chunk));
  }
  const float median = medianOf(levels);
  for (size_t i = 0; i < sounds.size(); ++i) EXPECT_NEAR(levels[i], median, fewDb) << kind << " " << sounds[i].name;
}

class AssetAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    loadSounds();
  }
  void TearDown() override {
    freeSounds();
    harnessStop();
  }
};

}  // namespace

TEST_F(AssetAudio, EveryTrackAndChunkLoadsThroughTheSoundBank) {
  for (int i = 0; i < MUSIC_TRACK_COUNT; ++i) {
    EXPECT_NE(musicTracks[i], nullptr) << "data/" << musicTrackStems[i] << ".dat";
    if (musicTracks[i]) {
      EXPECT_EQ(Mix_GetMusicType(musicTracks[i]), MUS_OGG) << musicTrackStems[i];
    }
  }
  for (int i = 0; i < VOICE_COUNT; ++i) EXPECT_NE(voiceChunks[i], nullptr) << "voice " << i;
  for (int i = 0; i < SE_COUNT; ++i) EXPECT_NE(seChunks[i], nullptr) << "effect " << i;
  for (int i = 0; i < SWITCH_COUNT; ++i) EXPECT_NE(switchChunks[i], nullptr) << "menu sound " << i;
}

TEST_F(AssetAudio, TimedVoicesFitTheirMoments) {
  ASSERT_NE(voiceChunks[0], nullptr);
  ASSERT_NE(voiceChunks[2], nullptr);
  EXPECT_LE(chunkSeconds(voiceChunks[0]), 1.5) << "ARE YOU READY?";
  EXPECT_LE(chunkSeconds(voiceChunks[2]), 0.75) << "BYE BYE";
  for (int i = 0; i < VOICE_COUNT; ++i)
    if (voiceChunks[i]) {
      EXPECT_GT(chunkSeconds(voiceChunks[i]), 0.2) << "voice " << i << " says nothing";
    }
}

TEST_F(AssetAudio, MenuSoundsAreShortAndDistinct) {
  for (int i = 0; i < SWITCH_COUNT; ++i) {
    ASSERT_NE(switchChunks[i], nullptr);
    EXPECT_LE(chunkSeconds(switchChunks[i]), 0.25) << "menu sound " << i;
  }
  for (int a = 0; a < SWITCH_COUNT; ++a)
    for (int b = a + 1; b < SWITCH_COUNT; ++b)
      EXPECT_FALSE(
          switchChunks[a]->alen == switchChunks[b]->alen &&
          std::equal(switchChunks[a]->abuf, switchChunks[a]->abuf + switchChunks[a]->alen, switchChunks[b]->abuf))
          << a << " and " << b;
}

TEST_F(AssetAudio, LoopingEffectsJoinWithoutAClick) {
  for (int i : {3, 13}) {
    ASSERT_NE(seChunks[i], nullptr);
    expectSeamless(seChunks[i], seCaptions[i]);
  }
}

// No chunk stands out of its kind (LOCK ON once did, by 6 to 15 dB over the other effects).
TEST_F(AssetAudio, EachKindOfChunkIsLevelledWithinAFewDb) {
  std::vector<NamedChunk> voices, effects, loops, menu;
  for (int i = 0; i < VOICE_COUNT; ++i) voices.push_back({"voice " + std::to_string(i), voiceChunks[i]});
  for (int i = 0; i < SE_COUNT; ++i) (i == 3 || i == 13 ? loops : effects).push_back({seCaptions[i], seChunks[i]});
  for (int i = 0; i < SWITCH_COUNT; ++i) menu.push_back({"menu sound " + std::to_string(i), switchChunks[i]});
  expectLevelled("voice", voices);
  expectLevelled("effect", effects);
  expectLevelled("looping effect", loops);
  expectLevelled("menu sound", menu);
}

// Decoded as chunks, each track lasts 30 to 90 s and runs from its end back into its start.
TEST_F(AssetAudio, TracksLastHalfAMinuteOrMoreAndLoopSeamlessly) {
  for (int i = 0; i < MUSIC_TRACK_COUNT; ++i) {
    const char* path = musicTrackStems[i];
    Mix_Chunk* decoded = decodeTrack(i);
    ASSERT_NE(decoded, nullptr) << path;
    EXPECT_GE(chunkSeconds(decoded), 30.0) << path;
    EXPECT_LE(chunkSeconds(decoded), 90.0) << path;
    expectSeamless(decoded, musicTrackCaptions[i]);
    Mix_FreeChunk(decoded);
  }
  // The result screen's score music must outlast its 1400 to 33150 ms window.
  std::string ending = "data/oEnding.dat";
  Mix_Chunk* decoded = Mix_LoadWAV_RW(SDL_RWFromFile(ending.c_str(), "rb"), 1);
  ASSERT_NE(decoded, nullptr);
  EXPECT_GE(chunkSeconds(decoded), 33.15 - 1.4);
  Mix_FreeChunk(decoded);
}

// The kinds against the one-shot effects, by the generator's own measure: the mix's headroom is
// one scale for every sound and tune, so the balance they were made with holds.
TEST_F(AssetAudio, EachKindKeepsItsBalanceAgainstTheEffects) {
  std::vector<float> voices, effects, loops, menu, tunes;
  for (Mix_Chunk* c : voiceChunks) voices.push_back(chunkLevelDb(c));
  for (int i = 0; i < SE_COUNT; ++i) (i == 3 || i == 13 ? loops : effects).push_back(chunkLevelDb(seChunks[i]));
  for (Mix_Chunk* c : switchChunks) menu.push_back(chunkLevelDb(c));
  for (int i = 0; i < MUSIC_TRACK_COUNT; ++i) {
    Mix_Chunk* decoded = decodeTrack(i);
    ASSERT_NE(decoded, nullptr) << musicTrackStems[i];
    tunes.push_back(chunkLevelDb(decoded));
    Mix_FreeChunk(decoded);
  }
  const float effectsDb = medianOf(effects);
  const struct {
    const char* kind;
    float medianDb, dbOverEffects;
  } kinds[] = {
      {"voices", medianOf(voices), -1.0f},
      {"looping effects", medianOf(loops), -3.0f},
      {"menu sounds", medianOf(menu), -2.0f},
      {"tunes", medianOf(tunes), 1.2f},
  };
  for (const auto& k : kinds) EXPECT_NEAR(k.medianDb - effectsDb, k.dbOverEffects, 0.5f) << k.kind;
}

// The loudest sample of any tune, of any effect and of any voice, falling on the same instant at
// the mixer's volumes (115 and 100 of 128), still sum to less than full scale.
TEST_F(AssetAudio, TheLoudestTuneEffectAndVoiceTogetherStayUnderFullScale) {
  int tunePeak = 0, effectPeak = 0, voicePeak = 0;
  for (int i = 0; i < MUSIC_TRACK_COUNT; ++i) {
    Mix_Chunk* decoded = decodeTrack(i);
    ASSERT_NE(decoded, nullptr) << musicTrackStems[i];
    tunePeak = std::max(tunePeak, chunkPeak(decoded));
    Mix_FreeChunk(decoded);
  }
  for (Mix_Chunk* c : seChunks) effectPeak = std::max(effectPeak, chunkPeak(c));
  for (Mix_Chunk* c : voiceChunks) voicePeak = std::max(voicePeak, chunkPeak(c));
  const int together = tunePeak * 115 / 128 + effectPeak * 100 / 128 + voicePeak * 100 / 128;
  EXPECT_LT(together, 32767) << "tune " << tunePeak << ", effect " << effectPeak << ", voice " << voicePeak;
}
