// How loud a sound is, as the generator levels its chunks: the RMS of its loudest tenth of a
// second (of all of it when shorter), in dB below full scale. A long decay does not lower it, so an
// explosion and a beep of the same strength measure alike.
#pragma once
#include <cmath>
#include <cstddef>
#include <vector>

constexpr float LEVEL_WINDOW_SECONDS = 0.1f;

// The mixer adds the music (at 115/128) and up to eight chunks (at 100/128) and clamps the sum.
// Every sound and tune is made at its own level and then written this far below it, one scale for
// all so that their balance stays: the busiest moments of play, a tune's loudest bar under
// explosions, bombs, the boost and a voice, then stay under full scale.
constexpr float MIX_HEADROOM_DB = 9.0f;

inline void scaleForMix(std::vector<float>& s) {
  const float gain = std::pow(10.0f, -MIX_HEADROOM_DB / 20.0f);
  for (float& v : s) v *= gain;
}

// Samples in [-1, 1]; window in samples. Silence measures -120 dB.
inline float loudestWindowDb(const float* s, size_t n, size_t window) {
  if (n == 0) return -120.0f;
  if (window == 0 || window > n) window = n;
  double sum = 0, best = 0;
  for (size_t i = 0; i < n; ++i) {
    sum += double(s[i]) * s[i];
    if (i >= window) sum -= double(s[i - window]) * s[i - window];
    if (i + 1 >= window && sum > best) best = sum;
  }
  double rms = std::sqrt((best > 0 ? best : 0) / double(window));
  return rms > 1e-6 ? float(20.0 * std::log10(rms)) : -120.0f;
}

// Scales a sound so that it measures targetDb; peaks that would pass 0.8 are rounded off softly
// below full scale, and the measure is taken again until it holds within a tenth of a dB.
inline void levelTo(std::vector<float>& s, float targetDb, int sampleRate) {
  const size_t window = size_t(LEVEL_WINDOW_SECONDS * float(sampleRate));
  const float knee = 0.8f, room = 0.98f - knee;
  std::vector<float> source = s;
  float gainDb = 0.0f;
  for (int pass = 0; pass < 6; ++pass) {
    float now = loudestWindowDb(s.data(), s.size(), window);
    if (now <= -120.0f || std::fabs(now - targetDb) < 0.1f) return;
    gainDb += targetDb - now;
    const float gain = std::pow(10.0f, gainDb / 20.0f);
    for (size_t i = 0; i < s.size(); ++i) {
      float v = source[i] * gain, a = std::fabs(v);
      if (a > knee) v = std::copysign(knee + room * std::tanh((a - knee) / room), v);
      s[i] = v;
    }
  }
}
