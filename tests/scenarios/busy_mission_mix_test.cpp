// The mix of a busy mission, heard on the real mixer. A pilot flies the first mission headless
// with fire hammered, charged bombs on every facility, the boost and the three FLASH BOMBs while
// the recorder keeps every sound call on the virtual clock. The calls are then made again through
// SDL_mixer on SDL's disk audio driver, each on its own sample, and the mix is read twice: as the
// mixer makes it, in the post-mix hook (22050 Hz), and as the device gets it, in the driver's file
// (artefacts/busy_mission_mix.raw, 16-bit stereo at the rate SDL resampled it to, 44100 Hz here),
// whose resampling can overshoot the mixer's peaks a little.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "pilots/facility_bomber.h"
#include "player/flash_bomb.h"
#include "shell/sound_bank.h"
#include "support/campaign_fixture.h"

namespace {

constexpr int MIX_RATE = 22050;  // the device the sound bank opens: 16-bit stereo
constexpr uint32_t BUSY_MISSION_MS = 45000;

// What a stretch of 16-bit samples reached.
struct Loudness {
  int peak = 0;        // largest magnitude; -32768 counts as 32768
  long fullScale = 0;  // samples at either end of the range, where the mixer clamps
  long samples = 0;
  long peakAt = 0;  // index of the first sample at the peak
  void add(const Sint16* s, long n) {
    for (long i = 0; i < n; ++i) {
      const int v = s[i], a = v < 0 ? -v : v;
      if (v == 32767 || v == -32768) ++fullScale;
      if (a > peak) peak = a, peakAt = samples + i;
    }
    samples += n;
  }
  double peakDbfs() const { return peak > 0 ? 20.0 * std::log10(peak / 32768.0) : -120.0; }
  double seconds() const { return double(samples) / 2 / MIX_RATE; }
};

// The replay is driven from inside the mixer: after each buffer, the calls due by the start of
// the next one are made, so every call lands on the same sample however fast the machine runs.
struct Replay {
  std::vector<SoundCall> calls;
  size_t next = 0;
  long mixedFrames = 0;
  long endFrame = 0;
  Loudness heard;
  std::atomic<bool> done{false};
};
Replay* replaying = nullptr;

long frameAt(uint32_t ms) { return long(uint64_t(ms) * MIX_RATE / 1000); }

Mix_Chunk* chunkFor(int id) {
  const int family = id / 100, index = id % 100;
  if (family == SOUND_FAMILY_SE && index < SE_COUNT) return seChunks[index];
  if (family == SOUND_FAMILY_VOICE && index < VOICE_COUNT) return voiceChunks[index];
  if (family == SOUND_FAMILY_SWITCH && index < SWITCH_COUNT) return switchChunks[index];
  return nullptr;
}

// The platform calls the game made, now with the mixer behind them.
void perform(const SoundCall& c) {
  switch (c.kind) {
    case SOUND_CALL_MUSIC:
      platformPlayMusic(c.id >= 0 && c.id < MUSIC_TRACK_COUNT ? musicTracks[c.id] : nullptr, c.loops, c.id);
      break;
    case SOUND_CALL_CHUNK: platformPlayChunk(c.channel, chunkFor(c.id), c.loops, c.id); break;
    case SOUND_CALL_HALT_MUSIC: platformHaltMusic(); break;
    case SOUND_CALL_HALT_CHANNEL: platformHaltChannel(c.channel); break;
    case SOUND_CALL_MUSIC_VOLUME: platformVolumeMusic(c.volume); break;
    case SOUND_CALL_CHANNEL_VOLUME: platformVolume(c.channel, c.volume); break;
    case SOUND_CALL_RESUME_MUSIC: platformResumeMusic(); break;
  }
}

void afterMix(void*, Uint8* stream, int len) {
  Replay& r = *replaying;
  if (r.done) return;
  r.heard.add(reinterpret_cast<const Sint16*>(stream), len / 2);
  r.mixedFrames += len / 4;
  while (r.next < r.calls.size() && frameAt(r.calls[r.next].atMs) <= r.mixedFrames) perform(r.calls[r.next++]);
  if (r.mixedFrames < r.endFrame) return;
  // Silence from here on, for the device's file to hold nothing the hook did not measure.
  platformHaltMusic();
  platformHaltChannel(-1);
  r.done = true;
}

// From the program's start: START on the title, the first mission from its setup screen, then
// BUSY_MISSION_MS of play. The bomber takes the facilities one by one; far from its target it
// hammers fire instead of charging, the boost is held 1.8 s in every 6, and a FLASH BOMB goes off
// at 9, 21 and 33 s. Returns the virtual time of the launch; *playingMs is how long the mission
// was being played before it was won.
uint32_t flyBusyMission(uint32_t* playingMs) {
  harnessStartUpGame();
  resetCampaignGlobals();
  runForMs(300);
  setKey(SDLK_a, true);
  runPasses(1);
  setKey(SDLK_a, false);
  runForMs(2600);
  const uint32_t launch = headless.clockMs;
  FacilityBomber bomber;
  FacilityTarget target = {FACILITY_KIND_SHIREITOU, 0};
  for (int frame = 0; screenState == SCREEN_MISSION && headless.clockMs - launch < BUSY_MISSION_MS; ++frame) {
    const uint32_t t = headless.clockMs - launch;
    if (missionPhase == MISSION_PHASE_PLAYING) *playingMs = t;
    if (missionPhase == MISSION_PHASE_PLAYING && bomber.frame(&target)) {
      const FacilityRecord& f = facilityOf(target);
      if (std::hypot(dropOffsetX(f.x), dropOffsetY(f.y)) > 200 && bombState != BOMB_READY) {
        setKey(SDLK_a, frame % 4 < 2);
        bomber.charging = false;
      }
    } else {
      releaseAllKeys();
    }
    if (t % 6000 < 1800) setKey(SDLK_z, true);
    setKey(SDLK_SPACE, t % 12000 >= 9000 && t % 12000 < 9100);
    runPasses(1);
  }
  releaseAllKeys();
  return launch;
}

// Opens the sound bank again on the disk driver, writing to rawPath, and plays the replay
// through it; SDL's audio is closed again after.
void playOnDiskDriver(Replay& r, const std::string& rawPath) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", rawPath.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);  // as fast as it can mix: the hook keeps the time
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  char driver[32] = "";
  SDL_AudioDriverName(driver, sizeof driver);
  EXPECT_STREQ(driver, "disk");
  loadSounds();
  replaying = &r;
  Mix_SetPostMix(afterMix, nullptr);
  for (int waited = 0; !r.done && waited < 120000; waited += 5) SDL_Delay(5);
  Mix_SetPostMix(nullptr, nullptr);
  replaying = nullptr;
  freeSounds();
  SDL_Quit();
  unsetenv("SDL_DISKAUDIOFILE");
  unsetenv("SDL_DISKAUDIODELAY");
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(r.done) << "the mixer stopped after " << r.mixedFrames << " frames";
}

Loudness fileLoudness(const std::string& path) {
  Loudness l;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return l;
  Sint16 buf[4096];
  for (size_t n; (n = std::fread(buf, sizeof buf[0], 4096, f)) > 0;) l.add(buf, long(n));
  std::fclose(f);
  return l;
}

bool called(const std::vector<SoundCall>& calls, int id, uint32_t from) {
  for (const SoundCall& c : calls)
    if (c.kind == SOUND_CALL_CHUNK && c.id == id && c.atMs >= from) return true;
  return false;
}

}  // namespace

TEST(BusyMissionMix, MusicBombsFlashBombsBoostVoicesAndFireNeverReachFullScale) {
  uint32_t playingMs = 0;
  const uint32_t launch = flyBusyMission(&playingMs);
  const uint32_t playedMs = headless.clockMs - launch;
  ASSERT_GE(playedMs, BUSY_MISSION_MS) << "the mission's screen closed early";
  ASSERT_GE(playingMs, 40000u) << "the mission was won too soon for a long busy stretch";
  ASSERT_LE(headless.soundLogCount, int(HEADLESS_SOUND_LOG_SIZE)) << "the recorder lost calls";
  Replay r;
  r.calls.assign(headless.soundLog, headless.soundLog + headless.soundLogCount);
  r.endFrame = frameAt(headless.clockMs + 1000);
  const int flashBombsLeft = flashBombStock;
  freeSounds();
  harnessStop();

  // Busy it was: every kind of sound the mission makes, on top of its tune.
  int tune = -1;
  for (const SoundCall& c : r.calls)
    if (c.kind == SOUND_CALL_MUSIC && c.atMs >= launch) tune = c.id;
  EXPECT_EQ(tune, 1) << "AREA A";
  EXPECT_EQ(flashBombsLeft, 0);
  const struct {
    const char* what;
    int id;
  } heard[] = {
      {"fire", seId(0)},
      {"bomb away", seId(1)},
      {"boost", seId(3)},
      {"bomb charged", seId(6)},
      {"explosion", seId(8)},
      {"FLASH BOMB", seId(11)},
      {"facility destroyed", seId(14)},
      {"bomb hit", seId(15)},
      {"ARE YOU READY?", voiceId(0)},
      {"ATARI", voiceId(10)},
      {"SHIREITOH DESTROYED", voiceId(6)},
  };
  for (const auto& h : heard) EXPECT_TRUE(called(r.calls, h.id, launch - 1500)) << h.what;

  const std::string raw = artefactPath("busy_mission_mix.raw");
  playOnDiskDriver(r, raw);
  const Loudness device = fileLoudness(raw);
  std::printf(
      "mix: busy first mission, %.1f s: mixer peak %.2f dBFS at %.1f s, %ld samples at full scale; "
      "device (disk driver) peak %.2f dBFS, %ld at full scale\n",
      r.heard.seconds(), r.heard.peakDbfs(), r.heard.peakAt / 2.0 / MIX_RATE, r.heard.fullScale, device.peakDbfs(),
      device.fullScale);

  EXPECT_GE(r.heard.seconds(), playedMs / 1000.0);
  EXPECT_EQ(r.heard.fullScale, 0);
  EXPECT_GE(device.samples, r.heard.samples) << "the device's file misses some of the stream";
  EXPECT_EQ(device.fullScale, 0);
  // Loud it was, and with room to spare: the fiercest fights of the whole scripted campaign peak
  // some 4.2 dB over this mission and must stay under full scale too.
  EXPECT_GT(r.heard.peakDbfs(), -12.0);
  EXPECT_LT(device.peakDbfs(), -4.5);
}
