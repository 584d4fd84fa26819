/*
 * Drives the sound routines under the headless harness and checks the calls they leave in its
 * sound log: which sound was asked for, on which channel and at what volume. Clock time is a plain
 * variable here: the tests set nowMs by hand before each timed call, so throttling and fades are
 * checked to the millisecond without waiting. The caption test needs neither harness nor loaded
 * sounds, because it just compares ids with the caption tables.
 */
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "shell/frame_pacer.h"
#include "shell/sound_bank.h"

// The log is cleared after loadSounds, so whatever loading may record does not count; the tests
// that expect an exact number of calls, or none, depend on that order.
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
  // Zeroed here so that the total holds just the delays made inside runSoundCheck.
  headless.delayedMsTotal = 0;
  runSoundCheck();
  // The 75 sounds are 23 tracks, 32 voices and 17 effects, as named in the tables below, plus 3
  // switch sounds; at 48 ms each the check lasts 3600 ms.
  EXPECT_EQ(headless.delayedMsTotal, 75u * 48u);
  // The volume must be lowered before anything plays, so the very first entry of the log has to be
  // the 33.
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
  // The last call of each kind decides what stays in force after the check: 100 for the channels
  // and 115 for the music, no longer 33.
  const SoundCall* last = lastSoundCall(SOUND_CALL_CHANNEL_VOLUME);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->volume, 100);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_MUSIC_VOLUME)->volume, 115);
}

// The names the callers play by must be the sounds the test screen shows under those captions.
TEST(SoundNames, EachNamedIdIsTheSoundOfItsCaption) {
  struct Named {
    int id;
    const char* caption;
  };
  // clang-format off
  const Named effects[] = {
      {SE_MY_BULLET, "MY BULLET"},       {SE_MY_BOMB, "MY BOMB"},
      {SE_LASER, "LASER"},               {SE_BOOST, "BOOST"},
      {SE_YACCHIMATTA, "YACCHIMATTA"},   {SE_DAMAGE, "DAMAGE"},
      {SE_LOCK_ON, "LOCK ON"},           {SE_ENEMY_BULLET, "ENEMY BULLET"},
      {SE_ENEMY_DESTROY_1, "ENEMY DESTROY 1"}, {SE_ENEMY_DESTROY_2, "ENEMY DESTROY 2"},
      {SE_HIT_1, "HIT 1"},               {SE_HIT_2, "HIT 2"},
      {SE_ITEM_GET, "ITEM GET"},         {SE_UNMOUFO, "UNMOUFO"},
      {SE_ROUND_DESTROY, "ROUND DESTROY"}, {SE_ROUND_HIT, "ROUND HIT"},
      {SE_TOKUBAN, "TOKUBAN!?"},
  };
  // clang-format on
  for (const Named& n : effects) {
    // An id outside the table must end the test here, since the next line uses it as an index.
    ASSERT_TRUE(n.id >= 0 && n.id < SE_COUNT) << n.caption;
    EXPECT_STREQ(seCaptions[n.id], n.caption);
  }
  // Two ids, VOICE_ENERGY_SOURCE and VOICE_KICHI_ENERGY_SOURCE, share the caption ENERGY SOURCE,
  // so a caption alone does not identify a voice.
  const Named voices[] = {
      {VOICE_ARE_YOU_READY, "ARE YOU READY?"},
      {VOICE_MOERO_TAIYOH, "MOERO TAIYOH"},
      {VOICE_BYE_BYE, "BYE BYE"},
      {VOICE_EXPANTION_EQUIPMENT_ITEM, "EXPANTION EQUIPMENT ITEM"},
      {VOICE_ENERGY_SOURCE, "ENERGY SOURCE"},
      {VOICE_EQUIPMENT_SLOT_KAKUTYOU, "EQUIPMENT SLOT KAKUTYOU"},
      {VOICE_SHIREITOH_DESTROYED, "SHIREITOH DESTROYED"},
      {VOICE_KOUZYOU_DESTROYED, "KOUZYOU DESTROYED"},
      {VOICE_KUUKOU_DESTROYED, "KUUKOU DESTROYED"},
      {VOICE_MINATO_DESTROYED, "MINATO DESTROYED"},
      {VOICE_ATARI, "ATARI"},
      {VOICE_HAZURE, "HAZURE"},
      {VOICE_ENEGRY_YA_BUY_DEATH, "ENEGRY, YA BUY DEATH"},
      {VOICE_KAIZYOU_KICHI_GA_YABAI_SHINISOU, "KAIZYOU KICHI GA YABAI SHINISOU"},
      {VOICE_YARARETA_YO, "YARARETA YO"},
      {VOICE_FLASH_BOMB, "FLASH BOMB!"},
      {VOICE_KAIZOH_SHITAYO, "KAIZOH SHITAYO"},
      {VOICE_SOUBI_HAZURETA, "SOUBI HAZURETA"},
      {VOICE_SHIELD_SOURCE, "SHIELD SOURCE"},
      {VOICE_ENERGY_KAIFUKU_SPEED_UP, "ENERGY KAIFUKU SPEED UP"},
      {VOICE_SHIELD_KAIFUKU_SPEED_UP, "SHIELD KAIFUKU SPEED UP"},
      {VOICE_PANEL_KOAWRETA, "PANEL KOAWRETA"},
      {VOICE_MATASETANA, "MATASETANA"},
      {VOICE_SARABAZYA, "SARABAZYA"},
      {VOICE_ATOHA_TANONDA_ZO, "ATOHA TANONDA ZO"},
      {VOICE_KOREMADEKA, "KOREMADEKA"},
      {VOICE_BANZAI, "BANZAI"},
      {VOICE_UFO_POWER, "UFO POWER"},
      {VOICE_SARABA, "SARABA"},
      {VOICE_KICHI_ATTACK_POWER_UP, "KICHI ATTACK POWER UP"},
      {VOICE_SHISETSU_FUKKATSU, "SHISETSU FUKKATSU"},
      {VOICE_KICHI_ENERGY_SOURCE, "ENERGY SOURCE"},
  };
  for (const Named& n : voices) {
    ASSERT_TRUE(n.id >= 0 && n.id < VOICE_COUNT) << n.caption;
    EXPECT_STREQ(voiceCaptions[n.id], n.caption);
  }
  const Named tracks[] = {
      {MUSIC_SETUP, "SETUP"},       {MUSIC_AREA_A, "AREA A"},     {MUSIC_AREA_B, "AREA B"},
      {MUSIC_AREA_C, "AREA C"},     {MUSIC_AREA_D, "AREA D"},     {MUSIC_CLEAR, "CLEAR"},
      {MUSIC_ENDING, "ENDING"},     {MUSIC_BOSS_B, "BOSS B"},     {MUSIC_BOSS_C, "BOSS C"},
      {MUSIC_BOSS_D, "BOSS D"},     {MUSIC_BOSS_A, "BOSS A"},     {MUSIC_KUUSEN_A, "KUUSEN A"},
      {MUSIC_KUUSEN_B, "KUUSEN B"}, {MUSIC_KUUSEN_C, "KUUSEN C"}, {MUSIC_KUUSEN_D, "KUUSEN D"},
      {MUSIC_ISEKI, "ISEKI"},       {MUSIC_KESSEN, "KESSEN"},     {MUSIC_AREA_E, "AREA E"},
      {MUSIC_BOSS_E, "BOSS E"},     {MUSIC_SENKAN_A, "SENKAN A"}, {MUSIC_SENKAN_B, "SENKAN B"},
      {MUSIC_SENKAN_C, "SENKAN C"}, {MUSIC_SENKAN_E, "SENKAN E"},
  };
  for (const Named& n : tracks) {
    ASSERT_TRUE(n.id >= 0 && n.id < MUSIC_TRACK_COUNT) << n.caption;
    EXPECT_STREQ(musicTrackCaptions[n.id], n.caption);
  }
}

// Each count is the first index past its table and the negative ones lie below it; a refused index
// must not even reach the log.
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
  // 449 ms after the first sound is still too early. This refused call must not restart the wait,
  // or the one at 10450 would come just 1 ms into a new one.
  nowMs = 10449;
  playThrottledHitSound(0);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, voiceId(VOICE_ATARI)), 1);
  nowMs = 10450;
  playThrottledHitSound(0);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, voiceId(VOICE_ATARI)), 2);
  EXPECT_EQ(lastSoundCall(SOUND_CALL_CHUNK)->channel, 5);
  // An unknown n plays nothing but still blocks the next 450 ms.
  nowMs = 20000;
  playThrottledHitSound(7);
  nowMs = 20300;
  // 300 ms after the call with 7, so HAZURE stays silent although no sound was heard at 20000.
  playThrottledHitSound(1);
  EXPECT_EQ(countSoundCalls(SOUND_CALL_CHUNK, voiceId(VOICE_HAZURE)), 0);
  struct Case {
    int n, id, channel;
  } cases[] = {{1, voiceId(VOICE_HAZURE), 5},
               {2, switchId(SWITCH_MOVE), 0},
               {3, switchId(SWITCH_CANCEL), 0},
               {4, voiceId(VOICE_YARARETA_YO), 7}};
  for (const Case& c : cases) {
    // The first case runs at 20750, 750 ms after the call that last started the wait; the later
    // ones follow at exactly 450 ms, the shortest gap that plays.
    nowMs += 450;
    playThrottledHitSound(c.n);
    const SoundCall* call = lastSoundCall(SOUND_CALL_CHUNK);
    EXPECT_EQ(call->id, c.id);
    EXPECT_EQ(call->channel, c.channel);
  }
}

// State 0 asks for the fade, 1 means it is running and 2 that it is done. From 115 down to 0 at
// one unit per 100 ms takes at least 11500 ms, and the upper bound leaves under 200 ms for the
// start and end calls.
TEST_F(SoundBank, FastFadeOutTakes115StepsOfAtLeast100ms) {
  musicVolumeNormal = 115;
  musicVolume = 115;
  musicFadeState = 0;
  nowMs = 1000;
  updateMusicFade();
  EXPECT_EQ(musicFadeState, 1);
  int steps = 0;
  // The step limit ends the loop if the state never leaves 1, so a broken fade fails the test
  // instead of hanging it.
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
  // A finished fade stays finished: a further call must not start it again.
  updateMusicFade();
  EXPECT_EQ(musicFadeState, 2);
}

// The fade-in goes through states 10, 11 and 12, the slow fade-out through 20, 21 and 22. Both
// move the volume by one unit per 400 ms, which is why 399 changes nothing and 400 gives 1.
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
  // Jumping from 1 to 115 spares the test the other 114 steps.
  musicVolume = 115;  // already at the normal volume: done at the next call without a step
  updateMusicFade();
  EXPECT_EQ(musicFadeState, 12);
  EXPECT_EQ(musicVolume, 115);

  musicFadeState = 20;
  updateMusicFade();
  EXPECT_EQ(musicFadeState, 21);
  // Starting from 1, a single step reaches silence. That step leaves the volume at 0; the call
  // after it notices the end, sets state 22 and restores 115.
  musicVolume = 1;
  nowMs += 400;
  updateMusicFade();
  EXPECT_EQ(musicVolume, 0);
  updateMusicFade();
  EXPECT_EQ(musicFadeState, 22);
  EXPECT_EQ(musicVolume, 115);
}
