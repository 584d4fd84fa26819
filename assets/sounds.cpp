// Voices, effects and menu sounds: the 52 chunks, 16-bit mono WAV at 22050 Hz.
#include "audio_level.h"
#include "audio_synth.h"
#include "audio_voice.h"
#include "generator.h"
#include "shell/sound_bank.h"

#include <cstdio>
#include <functional>
#include <iterator>

namespace {

// ---- Voices ---------------------------------------------------------------------------------

struct VoiceLine {
  std::vector<SpokenPart> parts;  // English in lower case so that no word is spelt out, Japanese in kana
  float maxSeconds;               // 0: as long as it takes
};

// The Japanese words of the captions go to espeak-ng's Japanese voice spelt in katakana, which it
// reads by Japanese rules: KICHI as "ki-chi", KAIZYOU as "kai-jou" with its long vowel, SARABAZYA
// as "sa-ra-ba-ja". The romaji of each caption stands beside its spelling.
const char* const EN = "en-us";
const char* const JA = "ja";

const VoiceLine voiceLines[] = {
    {{{"are you ready?", EN}}, 1.5f},
    {{{"モエロ タイヨー", JA}}, 0},  // MOERO TAIYOH
    {{{"bye bye", EN}}, 0.75f},
    {{{"expantion equipment item", EN}}, 0},
    {{{"energy source", EN}}, 0},
    {{{"equipment slot", EN}, {"カクチョー", JA}}, 0},  // KAKUTYOU
    {{{"シレイトー", JA}, {"destroyed", EN}}, 0},       // SHIREITOH
    {{{"コージョー", JA}, {"destroyed", EN}}, 0},       // KOUZYOU
    {{{"クーコー", JA}, {"destroyed", EN}}, 0},         // KUUKOU
    {{{"ミナト", JA}, {"destroyed", EN}}, 0},           // MINATO
    {{{"アタリ", JA}}, 0},                              // ATARI
    {{{"ハズレ", JA}}, 0},                              // HAZURE
    {{{"enegry, ya buy death", EN}}, 0},
    {{{"カイジョー キチガ ヤバイ シニソー", JA}}, 0},  // KAIZYOU KICHI GA YABAI SHINISOU
    {{{"ヤラレタヨ", JA}}, 0},                         // YARARETA YO
    {{{"flash bomb!", EN}}, 0},
    {{{"カイゾー シタヨ", JA}}, 0},  // KAIZOH SHITAYO
    {{{"ソービ ハズレタ", JA}}, 0},  // SOUBI HAZURETA
    {{{"shield source", EN}}, 0},
    {{{"energy", EN}, {"カイフク", JA}, {"speed up", EN}}, 0},  // KAIFUKU
    {{{"shield", EN}, {"カイフク", JA}, {"speed up", EN}}, 0},
    {{{"panel", EN}, {"コワレタ", JA}}, 0},  // KOAWRETA: kowareta, broken
    {{{"マタセタナ", JA}}, 0},               // MATASETANA
    {{{"サラバジャ", JA}}, 0},               // SARABAZYA
    {{{"アトワ タノンダゾ", JA}}, 0},        // ATOHA TANONDA ZO: the particle is said "wa"
    {{{"コレマデカ", JA}}, 0},               // KOREMADEKA
    {{{"バンザイ", JA}}, 0},                 // BANZAI
    {{{"ufo power", EN}}, 0},
    {{{"サラバ", JA}}, 0},                         // SARABA
    {{{"キチ", JA}, {"attack power up", EN}}, 0},  // KICHI
    {{{"シセツ フッカツ", JA}}, 0},                // SHISETSU FUKKATSU
    {{{"energy source", EN}}, 0},
};
static_assert(std::size(voiceLines) == VOICE_COUNT, "a caption for every voice the game plays");

// Every chunk is levelled by its loudest tenth of a second, each kind to its own level: the one-shot
// effects, the voices just under them (speech peaks far above its mean), the loops that run on under
// play and the menu sounds a little lower still.
const float VOICE_LEVEL_DB = -13.0f;
enum EffectKind { ONE_SHOT, LOOP, MENU_SOUND };
const float effectLevelDb[] = {-12.0f, -15.0f, -14.0f};

// Speaks one caption, faster until it fits its time limit; then cleans and levels it. False,
// with why, when it cannot be spoken or does not fit.
bool makeVoice(const VoiceLine& line, std::vector<float>& out, std::string& why) {
  int rate = 165;
  for (;;) {
    if (!speakParts(line.parts, rate, out, why)) return false;
    if (line.maxSeconds <= 0 || out.size() <= size_t(line.maxSeconds * AUDIO_RATE * 0.97f)) break;
    if (rate >= 420) {
      char limit[32];
      std::snprintf(limit, sizeof limit, "%.2f s", double(line.maxSeconds));
      why = "speaking \"" + std::string(line.parts[0].text) + "\", it does not fit in " + limit;
      return false;
    }
    rate += 25;
  }
  HighPass rumble;
  for (float& s : out) s = rumble.run(s, 90.0f);
  levelTo(out, VOICE_LEVEL_DB, AUDIO_RATE);
  fadeEnds(out, secondsToSamples(0.003f), secondsToSamples(0.012f));
  scaleForMix(out);
  return true;
}

// ---- Effects --------------------------------------------------------------------------------

using Samples = std::vector<float>;

// An explosion: noise through a falling low-pass, a sinking boom and some crackle.
Samples explosion(float seconds, float startHz, float boomHz, float crackle, uint32_t seed) {
  Samples s(size_t(secondsToSamples(seconds)));
  Noise noise(seed);
  LowPass body, body2;
  Phase boom;
  float hold = 0.0f;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / AUDIO_RATE, u = t / seconds;
    float cutoff = 120.0f + startHz * std::exp(-4.0f * u);
    float n = body2.run(body.run(noise.next(), cutoff), cutoff);
    float b = waveSine(boom.step(boomHz * (1.0f - 0.6f * u))) * std::exp(-t / (seconds * 0.25f));
    if (noise.rng.below(100) < int(crackle * 100.0f * (1.0f - u))) hold = noise.next();
    hold *= 0.93f;
    float env = envAttackDecay(t, 0.004f, seconds * 0.3f);
    s[i] = (2.4f * n + 0.7f * b + 0.35f * hold) * env;
  }
  return s;
}

// A tone sliding from one pitch to another, with a chosen wave.
Samples sweep(float seconds, float fromHz, float toHz, float decay, float (*wave)(float)) {
  Samples s(size_t(secondsToSamples(seconds)));
  Phase ph;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / AUDIO_RATE, u = t / seconds;
    float hz = fromHz * std::pow(toHz / fromHz, u);
    s[i] = wave(ph.step(hz)) * envAttackDecay(t, 0.002f, decay);
  }
  return s;
}

float squareWave(float p) { return wavePulse(p, 0.5f); }
float narrowPulse(float p) { return wavePulse(p, 0.25f); }

void mixInto(Samples& dst, const Samples& src, float gain, size_t at = 0) {
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += gain * src[i];
}

// Notes of a bell: a few inharmonic partials, each decaying at its own pace.
Samples bell(float seconds, float hz, float decay) {
  static const float ratio[] = {1.0f, 2.0f, 2.76f, 4.07f};
  static const float level[] = {1.0f, 0.45f, 0.3f, 0.15f};
  Samples s(size_t(secondsToSamples(seconds)));
  for (int k = 0; k < 4; ++k) {
    Phase ph;
    for (size_t i = 0; i < s.size(); ++i) {
      float t = float(i) / AUDIO_RATE;
      s[i] += level[k] * waveSine(ph.step(hz * ratio[k])) * envAttackDecay(t, 0.002f, decay / (1.0f + k));
    }
  }
  return s;
}

Samples myBullet() {
  Samples s = sweep(0.09f, 2200.0f, 700.0f, 0.03f, narrowPulse);
  Noise n(11);
  for (size_t i = 0; i < 220 && i < s.size(); ++i) s[i] += 0.5f * n.next() * (1.0f - i / 220.0f);
  return s;
}

Samples myBomb() {
  Samples s = sweep(0.4f, 240.0f, 55.0f, 0.15f, waveSine);
  Noise n(12);
  StateVariable f;
  for (size_t i = 0; i < s.size(); ++i) {
    float u = float(i) / float(s.size());
    f.run(n.next(), 600.0f + 2400.0f * u, 2.0f);
    s[i] += 0.6f * f.band * std::sin(kPi * u);
  }
  return s;
}

Samples laser() {
  Samples s(size_t(secondsToSamples(0.65f)));
  Phase carrier, mod, wobble;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / AUDIO_RATE, u = t / 0.65f;
    float hz = 1500.0f * std::pow(0.22f, u) * (1.0f + 0.03f * waveSine(wobble.step(23.0f)));
    float m = waveSine(mod.step(hz * 1.5f)) * 2.5f * (1.0f - u);
    s[i] = waveSine(carrier.p + m / AUDIO_TWO_PI) * envAttackDecay(t, 0.005f, 0.3f);
    carrier.step(hz);
  }
  return s;
}

// BOOST: a jet's roar that loops for as long as the boost lasts.
Samples boost() {
  const size_t loop = size_t(AUDIO_RATE);  // 1 s: 55 Hz and 4 Hz both fit whole
  const size_t overlap = size_t(secondsToSamples(0.15f));
  Samples r(loop + overlap);
  Noise n(13);
  LowPass a, b;
  StateVariable hiss;
  Phase hum, hum2, flutter;
  for (size_t i = 0; i < r.size(); ++i) {
    float f = waveSine(flutter.step(4.0f));
    float roar = b.run(a.run(n.next(), 700.0f), 900.0f);
    hiss.run(n.next(), 3200.0f, 1.5f);
    r[i] = 2.2f * roar * (0.8f + 0.2f * f) + 0.12f * hiss.band + 0.25f * waveSine(hum.step(55.0f)) +
           0.12f * waveTriangle(hum2.step(110.0f));
  }
  return foldLoop(r, loop);
}

Samples damage() {
  Samples s(size_t(secondsToSamples(0.32f)));
  Noise n(15);
  Phase a, b;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / AUDIO_RATE;
    float ring = squareWave(a.step(210.0f)) * waveSine(b.step(1370.0f));
    s[i] = (0.6f * ring + 0.5f * n.next()) * envAttackDecay(t, 0.001f, 0.08f);
  }
  return s;
}

Samples lockOn() {
  Samples s;
  for (int k = 0; k < 2; ++k) {
    Samples beep = sweep(0.06f, 1320.0f, 1320.0f, 0.2f, squareWave);
    fadeEnds(beep, 40, 120);
    mixInto(s, beep, 0.7f, size_t(secondsToSamples(0.09f * k)));
  }
  s.resize(size_t(secondsToSamples(0.2f)), 0.0f);
  return s;
}

Samples enemyBullet() { return sweep(0.13f, 950.0f, 280.0f, 0.05f, waveTriangle); }

Samples hit1() {
  Samples s = sweep(0.05f, 2600.0f, 1400.0f, 0.012f, squareWave);
  Noise n(20);
  for (size_t i = 0; i < s.size(); ++i) s[i] = 0.6f * s[i] + 0.5f * n.next() * std::exp(-float(i) / 90.0f);
  return s;
}

Samples hit2() {
  Samples s = bell(0.3f, 620.0f, 0.09f);
  Noise n(21);
  for (size_t i = 0; i < 400 && i < s.size(); ++i) s[i] += 0.6f * n.next() * (1.0f - i / 400.0f);
  return s;
}

Samples itemGet() {
  static const float notes[] = {84, 88, 91, 96};  // a rising major arpeggio
  Samples s;
  for (int k = 0; k < 4; ++k)
    mixInto(s, bell(0.45f - 0.06f * k, midiHz(notes[k]), 0.2f), 0.5f, size_t(secondsToSamples(0.055f * k)));
  return s;
}

// UNMOUFO: the hum of something not of this world; every partial and wobble whole in the loop.
Samples unmoUfo() {
  const size_t loop = size_t(AUDIO_RATE * 2);  // 2 s
  Samples s(loop);
  Phase a, b, c, vib, pulse;
  for (size_t i = 0; i < loop; ++i) {
    float v = waveSine(vib.step(6.0f));
    float pl = 0.75f + 0.25f * waveSine(pulse.step(1.5f));
    float x = 0.5f * waveSine(a.step(220.0f + 8.0f * v)) + 0.3f * waveTriangle(b.step(330.0f - 6.0f * v)) +
              0.18f * waveSine(c.step(880.0f + 30.0f * v));
    s[i] = x * pl;
  }
  return s;
}

Samples roundHit() {
  Samples s = sweep(0.4f, 110.0f, 40.0f, 0.12f, waveSine);
  Samples e = explosion(0.3f, 1800.0f, 70.0f, 0.1f, 22);
  mixInto(s, e, 0.6f);
  return s;
}

// TOKUBAN!?: a quizzical wobble up, twice, the second higher, like a question.
Samples tokuban() {
  Samples s;
  for (int k = 0; k < 2; ++k) {
    Samples part(size_t(secondsToSamples(0.32f)));
    Phase ph, vib;
    for (size_t i = 0; i < part.size(); ++i) {
      float t = float(i) / AUDIO_RATE, u = t / 0.32f;
      float hz = midiHz(72.0f + 7.0f * k + 9.0f * u * u) * (1.0f + 0.04f * waveSine(vib.step(11.0f)));
      part[i] = (0.7f * waveTriangle(ph.step(hz)) + 0.3f * narrowPulse(ph.p)) * envAttackDecay(t, 0.01f, 0.25f);
    }
    fadeEnds(part, 60, 300);
    mixInto(s, part, 0.8f, size_t(secondsToSamples(0.3f * k)));
  }
  return s;
}

// Menu sounds: a blip to move, a rising pair to confirm, a falling buzz to cancel or refuse.
Samples switchMove() { return sweep(0.04f, 1046.0f, 1046.0f, 0.015f, narrowPulse); }

Samples switchConfirm() {
  Samples s = sweep(0.05f, 988.0f, 988.0f, 0.05f, squareWave);
  Samples t = sweep(0.09f, 1480.0f, 1480.0f, 0.04f, squareWave);
  fadeEnds(s, 20, 60);
  mixInto(s, t, 1.0f, size_t(secondsToSamples(0.045f)));
  return s;
}

Samples switchCancel() {
  Samples s = sweep(0.16f, 330.0f, 196.0f, 0.08f, waveSaw);
  Samples t = sweep(0.16f, 333.0f, 198.0f, 0.08f, squareWave);
  mixInto(s, t, 0.6f);
  return s;
}

struct EffectFile {
  const char* stem;
  std::function<Samples()> make;
  EffectKind kind;  // a LOOP is already seamless, so it is left without end fades
};

const EffectFile effectFiles[] = {
    {"SE00", myBullet, ONE_SHOT},
    {"SE01", myBomb, ONE_SHOT},
    {"SE02", laser, ONE_SHOT},
    {"SE03", boost, LOOP},
    {"SE04", [] { return explosion(1.7f, 3200.0f, 55.0f, 0.35f, 4); }, ONE_SHOT},
    {"SE05", damage, ONE_SHOT},
    {"SE06", lockOn, ONE_SHOT},
    {"SE07", enemyBullet, ONE_SHOT},
    {"SE08", [] { return explosion(0.7f, 4200.0f, 90.0f, 0.2f, 8); }, ONE_SHOT},
    {"SE09",
     [] {
       Samples s = explosion(0.5f, 5000.0f, 120.0f, 0.3f, 9);
       mixInto(s, explosion(0.6f, 2500.0f, 70.0f, 0.2f, 99), 0.8f, size_t(secondsToSamples(0.12f)));
       return s;
     },
     ONE_SHOT},
    {"SE10", hit1, ONE_SHOT},
    {"SE11", hit2, ONE_SHOT},
    {"SE12", itemGet, ONE_SHOT},
    {"SE13", unmoUfo, LOOP},
    {"SE14", [] { return explosion(1.3f, 1600.0f, 45.0f, 0.25f, 14); }, ONE_SHOT},
    {"SE15", roundHit, ONE_SHOT},
    {"SE16", tokuban, ONE_SHOT},
    {"switch0", switchMove, MENU_SOUND},
    {"switch1", switchConfirm, MENU_SOUND},
    {"switch2", switchCancel, MENU_SOUND},
};
static_assert(std::size(effectFiles) == SE_COUNT + SWITCH_COUNT, "every effect and menu sound the game plays");

bool writeEffect(const std::string& dataDir, const EffectFile& e) {
  Samples s = e.make();
  levelTo(s, effectLevelDb[e.kind], AUDIO_RATE);
  if (e.kind != LOOP) fadeEnds(s, 8, secondsToSamples(0.01f));
  scaleForMix(s);
  return writeWav16(dataDir + "/" + e.stem + ".dat", s);
}

}  // namespace

bool generateSounds(const std::string& dataDir) {
  // A voice that cannot be made is named by the file it leaves missing.
  bool voicesOk = runJobs(VOICE_COUNT, [&](int i) {
    std::vector<float> s;
    std::string why;
    char name[16];
    std::snprintf(name, sizeof name, "/Vo%02d.dat", i);
    if (makeVoice(voiceLines[i], s, why)) return writeWav16(dataDir + name, s);
    std::fprintf(stderr, "velmoranth_assetgen: cannot make %s%s: %s\n", dataDir.c_str(), name, why.c_str());
    return false;
  });
  bool effectsOk = runJobs(int(std::size(effectFiles)), [&](int i) { return writeEffect(dataDir, effectFiles[i]); });
  return voicesOk && effectsOk;
}
