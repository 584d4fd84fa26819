#include <gtest/gtest.h>

#include "harness/harness.h"
#include "shell/frame_pacer.h"
#include "shell/sound_bank.h"

class SoundBank : public ::testing::Test {
 protected:
  void SetUp() override {
    harnessStart();
    loadSounds();
    headlessClearSoundLog();
  }
  void TearDown() override { harnessStop(); }
};

TEST_F(SoundBank, SoundCheckPlaysEverySoundFor48msAtVolume33ThenSetsTheNormalVolumes) {
  headless.delayedMsTotal = 0;
  runSoundCheck();
  EXPECT_EQ(headless.delayedMsTotal, 75u * 48u);
  const SoundCall* first = &headless.soundLog[0];
  EXPECT_EQ(first->kind, SOUND_CALL_MUSIC_VOLUME);
  EXPECT_EQ(first->volume, 33);
  for (int i = 0; i < MUSIC_TRACK_COUNT; ++i) EXPECT_EQ(countSoundCalls(SOUND_CALL_MUSIC, i), 1);
  for (int i = 0; i < VOICE_COUNT; ++i) EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, voiceId(i)), 1);
  for (int i = 0; i < SE_COUNT; ++i) EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, seId(i)), 1);
  for (int i = 0; i < SWITCH_COUNT; ++i) EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, switchId(i)), 1);
  for (int i = 0; i < headless.soundLogCount; ++i)
    if (headless.soundLog[i].kind == SOUND_CALL_CHUNK) {
      EXPECT_EQ(headless.soundLog[i].channel, 0);
    }
  EXPECT_EQ(musicVolumeNormal, 115);
  EXPECT_EQ(musicVolume, 0);  // the check leaves the applied volume itself untouched
  const SoundCall* last = lastSoundCall(SOUND_CALL_CHANNEL_VOLUME);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->volume, 100);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_MUSIC_VOLUME)->volume, 115);
}

TEST_F(SoundBank, OutOfRangeIndicesPlayNothing) {
  playSe(-1, 0, 0);
  playSe(SE_COUNT, 0, 0);
  playVoice(VOICE_COUNT, 0, 0);
  playSwitch(3, 0, 0);
  playMusic(MUSIC_TRACK_COUNT, -1);
  playMusic(-5, -1);
  EXPECT_EQ(headless.soundLogCount, 0);
}

TEST_F(SoundBank, HitSoundPlaysAtMostOnceEvery450ms) {
  nowMs = 10000;
  playThrottledHitSound(0);
  nowMs = 10449;
  playThrottledHitSound(0);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, voiceId(10)), 1);
  nowMs = 10450;
  playThrottledHitSound(0);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, voiceId(10)), 2);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_CHUNK)->channel, 5);
  // An unknown n plays nothing but still blocks the next 450 ms.
  nowMs = 20000;
  playThrottledHitSound(7);
  nowMs = 20300;
  playThrottledHitSound(1);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, voiceId(11)), 0);
  struct Case {
    int n, id, channel;
  } cases[] = {{1, voiceId(11), 5}, {2, switchId(0), 0}, {3, switchId(2), 0}, {4, voiceId(14), 7}};
  for (const Case& c : cases) {
    nowMs += 450;
    playThrottledHitSound(c.n);
    const SoundCall* call = lastSoundCall(SOUND_CALL_CHUNK);
    EXPECT_EQ(call->id, c.id);
    EXPECT_EQ(call->channel, c.channel);
  }
}

TEST_F(SoundBank, FastFadeOutTakes115StepsOfAtLeast100ms) {
  musicVolumeNormal = 115;
  musicVolume = 115;
  musicFadeState = 0;
  nowMs = 1000;
  updateMusicFade();
  EXPECT_EQ(musicFadeState, 1);
  int steps = 0;
  while (musicFadeState == 1 && steps < 100000) {
    nowMs += 50;  // called more often than the step: no faster
    updateMusicFade();
    ++steps;
  }
  EXPECT_EQ(musicFadeState, 2);
  EXPECT_GE(nowMs - 1000, 11500u);
  EXPECT_LT(nowMs - 1000, 11700u);
  EXPECT_EQ(musicVolume, 115);  // restored for the next track
  EXPECT_EQ(lastSoundCall(SOUND_CALL_MUSIC_VOLUME)->volume, 115);
  EXPECT_GE(countSoundCalls(SOUND_CALL_HALT_MUSIC, 0), 1);
  updateMusicFade();
  EXPECT_EQ(musicFadeState, 2);
}

TEST_F(SoundBank, FadeInAndSlowFadeOut) {
  musicVolumeNormal = 115;
  musicVolume = 115;
  musicFadeState = 10;
  nowMs = 0;
  updateMusicFade();  // halts whatever plays and sets 0
  EXPECT_EQ(musicFadeState, 11);
  EXPECT_EQ(musicVolume, 0);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_HALT_MUSIC) != nullptr, true);
  nowMs = 399;
  updateMusicFade();
  EXPECT_EQ(musicVolume, 0);
  nowMs = 400;
  updateMusicFade();
  EXPECT_EQ(musicVolume, 1);
  musicVolume = 115;  // already at the normal volume: done at the next call without a step
  updateMusicFade();
  EXPECT_EQ(musicFadeState, 12);
  EXPECT_EQ(musicVolume, 115);

  musicFadeState = 20;
  updateMusicFade();
  EXPECT_EQ(musicFadeState, 21);
  musicVolume = 1;
  nowMs += 400;
  updateMusicFade();
  EXPECT_EQ(musicVolume, 0);
  updateMusicFade();
  EXPECT_EQ(musicFadeState, 22);
  EXPECT_EQ(musicVolume, 115);
}
