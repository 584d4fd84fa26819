// The generator's small synthesis kit, shared by the effects and the music sequencer.
#pragma once
#include "audio_out.h"
#include "canvas.h"

#include <cmath>
#include <vector>

constexpr float AUDIO_TWO_PI = 2 * kPi;  // kPi from canvas.h

inline float minf(float a, float b) { return a < b ? a : b; }
inline float maxf(float a, float b) { return a > b ? a : b; }

inline float midiHz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }
inline int secondsToSamples(float s) { return int(s * AUDIO_RATE + 0.5f); }

// Band-limited enough for these sample rates: waves from a phase in [0, 1).
inline float waveSine(float p) { return std::sin(AUDIO_TWO_PI * p); }
inline float waveTriangle(float p) { return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p; }
inline float waveSaw(float p) { return 2.0f * p - 1.0f; }
inline float wavePulse(float p, float duty) { return p < duty ? 1.0f : -1.0f; }

struct Phase {
  float p = 0.0f;
  float step(float hz) {  // returns the phase before advancing
    float now = p;
    p += hz * (1.0f / AUDIO_RATE);
    if (p >= 1.0f) p -= 1.0f;  // every pitch here is far below the sample rate
    else if (p < 0.0f) p += 1.0f;
    return now;
  }
};

// One-pole low-pass; cutoff in Hz, settable per sample.
struct LowPass {
  float y = 0.0f;
  float run(float x, float hz) {
    float a = 1.0f - std::exp(-AUDIO_TWO_PI * hz / AUDIO_RATE);
    y += a * (x - y);
    return y;
  }
};

struct HighPass {
  LowPass lp;
  float run(float x, float hz) { return x - lp.run(x, hz); }
};

// Chamberlin state-variable filter: band-pass and low-pass outputs.
struct StateVariable {
  float low = 0.0f, band = 0.0f;
  void run(float x, float hz, float q) {
    float f = 2.0f * std::sin(kPi * std::fmin(hz, AUDIO_RATE * 0.22f) / AUDIO_RATE);
    low += f * band;
    float high = x - low - band / q;
    band += f * high;
  }
};

struct Noise {
  AssetRandom rng;
  explicit Noise(uint32_t seed) : rng(seed) {}
  float next() { return rng.unit() * 2.0f - 1.0f; }
};

// Attack then exponential-ish decay; t in seconds.
inline float envAttackDecay(float t, float attack, float decay) {
  if (t < 0.0f) return 0.0f;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// Makes a sound of loop + overlap samples loop seamlessly: the overlap is crossfaded into the
// start, so the last sample runs on into the first one as it did when it was rendered.
inline std::vector<float> foldLoop(const std::vector<float>& rendered, size_t loopLength) {
  std::vector<float> out(rendered.begin(), rendered.begin() + loopLength);
  size_t overlap = rendered.size() - loopLength;
  for (size_t i = 0; i < overlap && i < loopLength; ++i) {
    float w = float(i) / float(overlap);
    out[i] = rendered[i] * w + rendered[loopLength + i] * (1.0f - w);
  }
  return out;
}

// Short fades at both ends so a one-shot never starts or stops with a click.
inline void fadeEnds(std::vector<float>& s, int in, int out) {
  int n = int(s.size());
  for (int i = 0; i < in && i < n; ++i) s[i] *= float(i) / float(in);
  for (int i = 0; i < out && i < n; ++i) s[n - 1 - i] *= float(i) / float(out);
}
