// All music and sound chunks, loaded once; played by family and index on numbered channels.
#pragma once
#include <SDL_mixer.h>

#include <cstddef>
#include <cstdint>

enum { MUSIC_TRACK_COUNT = 23, VOICE_COUNT = 32, SE_COUNT = 17, SWITCH_COUNT = 3 };
// Sound ids for the recorder: family * 100 + index.
enum { SOUND_FAMILY_SE = 1, SOUND_FAMILY_VOICE = 2, SOUND_FAMILY_SWITCH = 3 };
enum { HIT_SOUND_INTERVAL_MS = 450 };

// Music tracks, by the captions the test screen shows.
enum {
  MUSIC_SETUP = 0,
  MUSIC_AREA_A = 1,
  MUSIC_AREA_B = 2,
  MUSIC_AREA_C = 3,
  MUSIC_AREA_D = 4,
  MUSIC_CLEAR = 5,
  MUSIC_ENDING = 6,
  MUSIC_BOSS_B = 7,
  MUSIC_BOSS_C = 8,
  MUSIC_BOSS_D = 9,
  MUSIC_BOSS_A = 10,
  MUSIC_KUUSEN_A = 11,
  MUSIC_KUUSEN_B = 12,
  MUSIC_KUUSEN_C = 13,
  MUSIC_KUUSEN_D = 14,
  MUSIC_ISEKI = 15,
  MUSIC_KESSEN = 16,
  MUSIC_AREA_E = 17,
  MUSIC_BOSS_E = 18,
  MUSIC_SENKAN_A = 19,
  MUSIC_SENKAN_B = 20,
  MUSIC_SENKAN_C = 21,
  MUSIC_SENKAN_E = 22,
};

// Voices, by their captions.
enum {
  VOICE_ARE_YOU_READY = 0,
  VOICE_MOERO_TAIYOH = 1,
  VOICE_BYE_BYE = 2,
  VOICE_EXPANTION_EQUIPMENT_ITEM = 3,
  VOICE_ENERGY_SOURCE = 4,
  VOICE_EQUIPMENT_SLOT_KAKUTYOU = 5,
  VOICE_SHIREITOH_DESTROYED = 6,
  VOICE_KOUZYOU_DESTROYED = 7,
  VOICE_KUUKOU_DESTROYED = 8,
  VOICE_MINATO_DESTROYED = 9,
  VOICE_ATARI = 10,
  VOICE_HAZURE = 11,
  VOICE_ENEGRY_YA_BUY_DEATH = 12,
  VOICE_KAIZYOU_KICHI_GA_YABAI_SHINISOU = 13,
  VOICE_YARARETA_YO = 14,
  VOICE_FLASH_BOMB = 15,
  VOICE_KAIZOH_SHITAYO = 16,
  VOICE_SOUBI_HAZURETA = 17,
  VOICE_SHIELD_SOURCE = 18,
  VOICE_ENERGY_KAIFUKU_SPEED_UP = 19,
  VOICE_SHIELD_KAIFUKU_SPEED_UP = 20,
  VOICE_PANEL_KOAWRETA = 21,
  VOICE_MATASETANA = 22,
  VOICE_SARABAZYA = 23,
  VOICE_ATOHA_TANONDA_ZO = 24,
  VOICE_KOREMADEKA = 25,
  VOICE_BANZAI = 26,
  VOICE_UFO_POWER = 27,
  VOICE_SARABA = 28,
  VOICE_KICHI_ATTACK_POWER_UP = 29,
  VOICE_SHISETSU_FUKKATSU = 30,
  VOICE_KICHI_ENERGY_SOURCE = 31,  // the same words as VOICE_ENERGY_SOURCE, for the sea base's store
};

// Sound effects, by their captions.
enum {
  SE_MY_BULLET = 0,
  SE_MY_BOMB = 1,
  SE_LASER = 2,
  SE_BOOST = 3,
  SE_YACCHIMATTA = 4,
  SE_DAMAGE = 5,
  SE_LOCK_ON = 6,
  SE_ENEMY_BULLET = 7,
  SE_ENEMY_DESTROY_1 = 8,
  SE_ENEMY_DESTROY_2 = 9,
  SE_HIT_1 = 10,
  SE_HIT_2 = 11,
  SE_ITEM_GET = 12,
  SE_UNMOUFO = 13,
  SE_ROUND_DESTROY = 14,
  SE_ROUND_HIT = 15,
  SE_TOKUBAN = 16,
};

// Menu sounds.
enum { SWITCH_MOVE = 0, SWITCH_CONFIRM = 1, SWITCH_CANCEL = 2 };

// What playThrottledHitSound plays.
enum {
  HIT_SOUND_ATARI = 0,
  HIT_SOUND_HAZURE = 1,
  HIT_SOUND_SWITCH_MOVE = 2,
  HIT_SOUND_SWITCH_CANCEL = 3,
  HIT_SOUND_YARARETA_YO = 4,
};

extern Mix_Music* musicTracks[MUSIC_TRACK_COUNT];
extern Mix_Chunk* voiceChunks[VOICE_COUNT];
extern Mix_Chunk* seChunks[SE_COUNT];
extern Mix_Chunk* switchChunks[SWITCH_COUNT];
extern const char* const musicTrackStems[MUSIC_TRACK_COUNT];
extern const char* const musicTrackCaptions[MUSIC_TRACK_COUNT];
extern const char* const voiceCaptions[VOICE_COUNT];
extern const char* const seCaptions[SE_COUNT];

extern int32_t musicVolumeNormal;
extern int32_t musicVolume;
extern int32_t musicFadeState;
extern uint32_t musicFadeTimer;
extern uint32_t hitSoundStampMs;

// Every sound file in load order: the music tracks, the voices, the effects, the menu sounds.
enum { SOUND_FILE_COUNT = MUSIC_TRACK_COUNT + VOICE_COUNT + SE_COUNT + SWITCH_COUNT };
// The path of sound file n (0 .. SOUND_FILE_COUNT - 1), "data/<name>.dat".
void soundFilePath(int n, char* path, size_t size);

void loadSounds();
void runSoundCheck();
void freeSounds();

// An index outside its bank plays nothing.
void playMusic(int index, int loops);
void playSe(int index, int loops, int channel);
void playVoice(int index, int loops, int channel);
void playSwitch(int index, int loops, int channel);
void playThrottledHitSound(int n);
void updateMusicFade();
