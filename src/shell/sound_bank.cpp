/*
 * Loads the music and three banks of chunks, plays them by index, and fades the music volume in
 * small steps. loadSounds fills the banks through soundFilePath, the play functions check the
 * index and hand the entry to the platform layer, and freeSounds empties the banks again.
 * updateMusicFade is a state machine driven by repeated calls: a caller picks a fade by writing
 * musicFadeState, and the volumes and timer it works on are shared globals.
 */
#include "shell/sound_bank.h"

#include <cstdio>

#include "shell/frame_pacer.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/text.h"

Mix_Music* musicTracks[MUSIC_TRACK_COUNT] = {};
Mix_Chunk* voiceChunks[VOICE_COUNT] = {};
Mix_Chunk* seChunks[SE_COUNT] = {};
Mix_Chunk* switchChunks[SWITCH_COUNT] = {};

// Indexed by the MUSIC_ constants, in step with musicTrackCaptions: entry 11 is "kuuA" here and
// "KUUSEN A" there. Reordering one table alone would pair captions with the wrong tracks.
const char* const musicTrackStems[MUSIC_TRACK_COUNT] = {
    "oOpening", "areaA", "areaB", "areaC",  "areaD",   "oClear", "oEnding", "bossB", "bossC", "bossD", "bossA", "kuuA",
    "kuuB",     "kuuC",  "kuuD",  "oIseki", "oKessen", "areaE",  "bossE",   "senA",  "senB",  "senC",  "senE",
};

const char* const musicTrackCaptions[MUSIC_TRACK_COUNT] = {
    "SETUP",  "AREA A", "AREA B", "AREA C",   "AREA D",   "CLEAR",    "ENDING",   "BOSS B",
    "BOSS C", "BOSS D", "BOSS A", "KUUSEN A", "KUUSEN B", "KUUSEN C", "KUUSEN D", "ISEKI",
    "KESSEN", "AREA E", "BOSS E", "SENKAN A", "SENKAN B", "SENKAN C", "SENKAN E",
};

// clang-format off
const char* const voiceCaptions[VOICE_COUNT] = {
    "ARE YOU READY?",          "MOERO TAIYOH",
    "BYE BYE",                 "EXPANTION EQUIPMENT ITEM",
    "ENERGY SOURCE",           "EQUIPMENT SLOT KAKUTYOU",
    "SHIREITOH DESTROYED",     "KOUZYOU DESTROYED",
    "KUUKOU DESTROYED",        "MINATO DESTROYED",
    "ATARI",                   "HAZURE",
    "ENEGRY, YA BUY DEATH",    "KAIZYOU KICHI GA YABAI SHINISOU",
    "YARARETA YO",             "FLASH BOMB!",
    "KAIZOH SHITAYO",          "SOUBI HAZURETA",
    "SHIELD SOURCE",           "ENERGY KAIFUKU SPEED UP",
    "SHIELD KAIFUKU SPEED UP", "PANEL KOAWRETA",
    "MATASETANA",              "SARABAZYA",
    "ATOHA TANONDA ZO",        "KOREMADEKA",
    "BANZAI",                  "UFO POWER",
    "SARABA",                  "KICHI ATTACK POWER UP",
    "SHISETSU FUKKATSU",       "ENERGY SOURCE",
};
// clang-format on

const char* const seCaptions[SE_COUNT] = {
    "MY BULLET", "MY BOMB",      "LASER",           "BOOST",           "YACCHIMATTA", "DAMAGE",
    "LOCK ON",   "ENEMY BULLET", "ENEMY DESTROY 1", "ENEMY DESTROY 2", "HIT 1",       "HIT 2",
    "ITEM GET",  "UNMOUFO",      "ROUND DESTROY",   "ROUND HIT",       "TOKUBAN!?",
};

int32_t musicVolumeNormal = 0;
int32_t musicVolume = 0;
// Write 0 for a fade-out in 100 ms steps, 10 for a fade-in, 20 for a fade-out in 400 ms steps. The
// next value up means running, the one after that done.
int32_t musicFadeState = 0;
uint32_t musicFadeTimer = 0;
uint32_t hitSoundStampMs = 0;

// Each failed test leaves n reduced by that bank's size, so the next test sees an index within its
// own bank. For n = 60: 60 - 23 = 37 is no voice, 37 - 32 = 5 gives "data/SE05.dat". The last
// branch subtracts SE_COUNT itself, so n = 74 ends as 19 - 17 = 2, "data/switch2.dat".
void soundFilePath(int n, char* path, size_t size) {
  if (n < MUSIC_TRACK_COUNT) std::snprintf(path, size, "data/%s.dat", musicTrackStems[n]);
  else if ((n -= MUSIC_TRACK_COUNT) < VOICE_COUNT) std::snprintf(path, size, "data/Vo%02d.dat", n);
  else if ((n -= VOICE_COUNT) < SE_COUNT) std::snprintf(path, size, "data/SE%02d.dat", n);
  else std::snprintf(path, size, "data/switch%d.dat", n - SE_COUNT);
}

void loadSounds() {
  if (!platformOpenAudio(22050, AUDIO_S16LSB, 2, 512)) reportSdlError();
  char path[96];
  // Runs on across all four loops, which must therefore keep soundFilePath's bank order.
  int file = 0;
  for (int i = 0; i < MUSIC_TRACK_COUNT; ++i) {
    soundFilePath(file++, path, sizeof path);
    musicTracks[i] = platformLoadMusic(path);
  }
  for (int i = 0; i < VOICE_COUNT; ++i) {
    soundFilePath(file++, path, sizeof path);
    voiceChunks[i] = platformLoadChunk(path);
  }
  for (int i = 0; i < SE_COUNT; ++i) {
    soundFilePath(file++, path, sizeof path);
    seChunks[i] = platformLoadChunk(path);
  }
  for (int i = 0; i < SWITCH_COUNT; ++i) {
    soundFilePath(file++, path, sizeof path);
    switchChunks[i] = platformLoadChunk(path);
  }
}

// Shared by the three chunk banks. The id passed last keeps families apart because each bank has
// fewer than 100 entries: voice 14 is 214, effect 14 is 114.
static void playChunkOf(Mix_Chunk* const* bank, int count, int family, int index, int loops, int channel) {
  if (index < 0 || index >= count) return;
  platformPlayChunk(channel, bank[index], loops, family * 100 + index);
}

void playMusic(int index, int loops) {
  if (index < 0 || index >= MUSIC_TRACK_COUNT) return;
  // Music passes its bare index, 0 to 22, below the chunk ids, which start at 100.
  platformPlayMusic(musicTracks[index], loops, index);
}

void playSe(int index, int loops, int channel) {
  playChunkOf(seChunks, SE_COUNT, SOUND_FAMILY_SE, index, loops, channel);
}

void playVoice(int index, int loops, int channel) {
  playChunkOf(voiceChunks, VOICE_COUNT, SOUND_FAMILY_VOICE, index, loops, channel);
}

void playSwitch(int index, int loops, int channel) {
  playChunkOf(switchChunks, SWITCH_COUNT, SOUND_FAMILY_SWITCH, index, loops, channel);
}

// Starts each of the 75 sounds in turn at reduced volume, 48 ms apart, so it blocks for at least
// 3.6 seconds. It also sets musicVolumeNormal, the level the fades return to.
void runSoundCheck() {
  drawTextB6(screenSurface, 236, 174, "SOUND CHECK");
  platformFlip(screenSurface);
  platformVolumeMusic(33);
  platformVolume(-1, 33);
  for (int i = 0; i < MUSIC_TRACK_COUNT; ++i) {
    playMusic(i, 0);
    platformDelay(48);
  }
  platformHaltMusic();
  for (int i = 0; i < VOICE_COUNT; ++i) {
    playVoice(i, 0, 0);
    platformDelay(48);
  }
  for (int i = 0; i < SE_COUNT; ++i) {
    playSe(i, 0, 0);
    platformDelay(48);
  }
  for (int i = 0; i < SWITCH_COUNT; ++i) {
    playSwitch(i, 0, 0);
    platformDelay(48);
  }
  platformHaltChannel(-1);
  musicVolumeNormal = 115;
  platformVolumeMusic(musicVolumeNormal);
  platformVolume(-1, 100);
}

// One stamp serves all the sounds, so any of them holds back the others too. After a sound at 1000
// ms, calls up to 1449 are dropped and 1450 plays.
void playThrottledHitSound(int n) {
  if (nowMs - hitSoundStampMs < HIT_SOUND_INTERVAL_MS) return;
  switch (n) {
    case HIT_SOUND_ATARI: playVoice(VOICE_ATARI, 0, 5); break;
    case HIT_SOUND_HAZURE: playVoice(VOICE_HAZURE, 0, 5); break;
    case HIT_SOUND_SWITCH_MOVE: playSwitch(SWITCH_MOVE, 0, 0); break;
    case HIT_SOUND_SWITCH_CANCEL: playSwitch(SWITCH_CANCEL, 0, 0); break;
    case HIT_SOUND_YARARETA_YO: playVoice(VOICE_YARARETA_YO, 0, 7); break;
    default: break;  // plays nothing, but still blocks the next 450 ms
  }
  hitSoundStampMs = nowMs;
}

// The fades read the level back from musicVolume, so it must change together with the platform's
// volume.
static void setMusicVolume(int32_t volume) {
  musicVolume = volume;
  platformVolumeMusic(musicVolume);
}

// Moves at most one volume step per call and restarts the timer from nowMs, so infrequent calls
// stretch a fade. From 115 down to 0 takes at least 11.5 seconds at 100 ms a step, 46 seconds at
// 400 ms.
void updateMusicFade() {
  switch (musicFadeState) {
    case 0:
      musicFadeTimer = nowMs;
      musicFadeState = 1;
      break;
    case 1:
    case 21: {
      uint32_t stepMs = musicFadeState == 1 ? 100 : 400;
      if (musicVolume < 1) {
        // Halt first, then restore: the other way round the faded track would be heard at full
        // level. The restored volume is ready for the next track.
        platformHaltMusic();
        setMusicVolume(musicVolumeNormal);
        musicFadeState += 1;
      } else if (nowMs - musicFadeTimer >= stepMs) {
        setMusicVolume(musicVolume - 1);
        musicFadeTimer = nowMs;
      }
      break;
    }
    // This step halts the music, so a track meant to fade in has to be started after it.
    case 10:
      musicVolume = 0;
      platformHaltMusic();
      platformVolumeMusic(0);
      musicFadeTimer = nowMs;
      musicFadeState = 11;
      break;
    case 11:
      if (musicVolume >= musicVolumeNormal) {
        setMusicVolume(musicVolumeNormal);
        musicFadeState = 12;
      } else if (nowMs - musicFadeTimer >= 400) {
        setMusicVolume(musicVolume + 1);
        musicFadeTimer = nowMs;
      }
      break;
    case 20:
      musicFadeTimer = nowMs;
      musicFadeState = 21;
      break;
    default: break;  // 2, 12, 22: done
  }
}

// Playback stops before the sounds it uses are freed, and the audio device closes last. The loops
// take references, so the null is written into the bank itself and no stale pointer stays behind.
void freeSounds() {
  platformHaltMusic();
  platformHaltChannel(-1);
  for (Mix_Music*& track : musicTracks) {
    platformFreeMusic(track);
    track = nullptr;
  }
  for (Mix_Chunk*& chunk : seChunks) {
    platformFreeChunk(chunk);
    chunk = nullptr;
  }
  for (Mix_Chunk*& chunk : voiceChunks) {
    platformFreeChunk(chunk);
    chunk = nullptr;
  }
  for (Mix_Chunk*& chunk : switchChunks) {
    platformFreeChunk(chunk);
    chunk = nullptr;
  }
  platformCloseAudio();
}
