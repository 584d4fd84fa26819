// All music and sound chunks, loaded once; played by family and index on numbered channels.
#pragma once
#include <SDL_mixer.h>

#include <cstdint>

enum { MUSIC_TRACK_COUNT = 23, VOICE_COUNT = 32, SE_COUNT = 17, SWITCH_COUNT = 3 };
// Sound ids for the recorder: family * 100 + index.
enum { SOUND_FAMILY_SE = 1, SOUND_FAMILY_VOICE = 2, SOUND_FAMILY_SWITCH = 3 };
enum { HIT_SOUND_INTERVAL_MS = 450 };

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
