// The 23 music tracks, composed by a small sequencer: pad, bass, arpeggio, lead with echo and
// drums, rendered into a loop whose tails wrap round to its start so that it repeats without a
// seam, then encoded as Ogg Vorbis, 22050 Hz stereo.
#include "audio_level.h"
#include "audio_synth.h"
#include "generator.h"
#include "shell/sound_bank.h"

#include <cstdio>
#include <iterator>

namespace {

enum Mode { IONIAN, DORIAN, PHRYGIAN, LYDIAN, MIXOLYDIAN, AEOLIAN, HARMONIC_MINOR };
const int modeSteps[7][7] = {
    {0, 2, 4, 5, 7, 9, 11}, {0, 2, 3, 5, 7, 9, 10}, {0, 1, 3, 5, 7, 8, 10}, {0, 2, 4, 6, 7, 9, 11},
    {0, 2, 4, 5, 7, 9, 10}, {0, 2, 3, 5, 7, 8, 10}, {0, 2, 3, 5, 7, 8, 11},
};

enum Lead { LEAD_PULSE, LEAD_SAW, LEAD_BELL, LEAD_TRIANGLE, LEAD_BRASS };
enum Bass { BASS_HALF, BASS_DRIVE, BASS_OCTAVE, BASS_GALLOP, BASS_MARCH, BASS_DRONE };
enum Drums { DRUMS_RUIN, DRUMS_CALM, DRUMS_ROCK, DRUMS_FAST, DRUMS_BOSS, DRUMS_MARCH, DRUMS_EPIC };

// One track's recipe. writeTrack refuses a length outside 30 to 40 seconds, and composeTrack
// starts a two-bar phrase on even bars, so an odd count of bars would run the last phrase over the
// loop's end into bar 0.
struct TrackStyle {
  const char* stem;
  int bpm;
  int bars;  // a multiple of the progression, 30 to 40 seconds in all
  int root;  // MIDI note of the key's tonic, in the bass octave
  Mode mode;
  int progression[8];  // scale degrees, one chord per bar; -1 ends the list
  int barsPerChord;
  Lead lead;
  Bass bass;
  Drums drums;
  bool arpeggio;
  float density;  // how busy the melody is, 0..1
  uint32_t seed;
};

// In bank order. Moods: the setup calm, the areas driving, the bosses dark and hammering, the
// dogfights fast, the battleships marching, the ruin hushed, the decisive battle grave, the
// clear a fanfare, the ending warm.
const TrackStyle trackStyles[] = {
    {"oOpening", 126, 16, 50, IONIAN, {0, 4, 5, 3, -1}, 1, LEAD_BELL, BASS_HALF, DRUMS_CALM, true, 0.4f, 101},
    {"areaA", 156, 20, 48, MIXOLYDIAN, {0, 6, 3, 0, -1}, 1, LEAD_PULSE, BASS_DRIVE, DRUMS_ROCK, true, 0.6f, 102},
    {"areaB", 158, 20, 50, DORIAN, {0, 3, 6, 3, -1}, 1, LEAD_SAW, BASS_OCTAVE, DRUMS_ROCK, false, 0.55f, 103},
    {"areaC", 157, 20, 45, AEOLIAN, {0, 5, 6, 0, -1}, 1, LEAD_PULSE, BASS_DRIVE, DRUMS_ROCK, true, 0.65f, 104},
    {"areaD", 126, 16, 47, PHRYGIAN, {0, 1, 0, 6, -1}, 1, LEAD_TRIANGLE, BASS_OCTAVE, DRUMS_ROCK, true, 0.45f, 105},
    {"oClear", 126, 16, 53, IONIAN, {0, 3, 4, 0, -1}, 1, LEAD_BRASS, BASS_OCTAVE, DRUMS_CALM, true, 0.5f, 106},
    {"oEnding", 88, 12, 48, IONIAN, {0, 5, 3, 4, -1}, 1, LEAD_BELL, BASS_HALF, DRUMS_CALM, false, 0.35f, 107},
    {"bossB", 186, 24, 40, HARMONIC_MINOR, {0, 5, 4, 4, -1}, 1, LEAD_SAW, BASS_GALLOP, DRUMS_BOSS, false, 0.55f, 108},
    {"bossC", 190, 24, 50, LYDIAN, {0, 1, 4, 3, -1}, 1, LEAD_PULSE, BASS_DRIVE, DRUMS_FAST, true, 0.7f, 109},
    {"bossD", 126, 16, 38, PHRYGIAN, {0, 1, 6, 0, -1}, 1, LEAD_BRASS, BASS_GALLOP, DRUMS_BOSS, false, 0.4f, 110},
    {"bossA", 188, 24, 43, HARMONIC_MINOR, {0, 6, 5, 4, -1}, 1, LEAD_PULSE, BASS_GALLOP, DRUMS_BOSS, true, 0.6f, 111},
    {"kuuA", 187, 24, 45, AEOLIAN, {0, 6, 5, 6, -1}, 1, LEAD_PULSE, BASS_OCTAVE, DRUMS_FAST, true, 0.7f, 112},
    {"kuuB", 189, 24, 48, DORIAN, {0, 3, 0, 6, -1}, 1, LEAD_SAW, BASS_OCTAVE, DRUMS_FAST, true, 0.7f, 113},
    {"kuuC", 190, 24, 50, HARMONIC_MINOR, {0, 5, 3, 4, -1}, 1, LEAD_PULSE, BASS_DRIVE, DRUMS_FAST, true, 0.7f, 114},
    {"kuuD", 190, 24, 40, PHRYGIAN, {0, 1, 5, 6, -1}, 1, LEAD_SAW, BASS_GALLOP, DRUMS_FAST, true, 0.75f, 115},
    {"oIseki", 94, 12, 45, PHRYGIAN, {0, 1, -1}, 2, LEAD_BELL, BASS_DRONE, DRUMS_RUIN, false, 0.3f, 116},
    {"oKessen", 124, 16, 38, AEOLIAN, {0, 5, 2, 6, -1}, 1, LEAD_BRASS, BASS_MARCH, DRUMS_EPIC, false, 0.45f, 117},
    {"areaE", 155, 20, 48, HARMONIC_MINOR, {0, 5, 3, 4, -1}, 1, LEAD_SAW, BASS_DRIVE, DRUMS_ROCK, true, 0.6f, 118},
    {"bossE", 156, 20, 41, PHRYGIAN, {0, 1, 6, 5, -1}, 1, LEAD_SAW, BASS_GALLOP, DRUMS_BOSS, false, 0.55f, 119},
    {"senA", 126, 16, 43, AEOLIAN, {0, 3, 4, 0, -1}, 1, LEAD_BRASS, BASS_MARCH, DRUMS_MARCH, false, 0.5f, 120},
    {"senB", 127, 16, 45, DORIAN, {0, 6, 3, 0, -1}, 1, LEAD_SAW, BASS_MARCH, DRUMS_MARCH, false, 0.5f, 121},
    {"senC", 125, 16, 41, HARMONIC_MINOR, {0, 3, 4, 4, -1}, 1, LEAD_BRASS, BASS_MARCH, DRUMS_MARCH, false, 0.5f, 122},
    {"senE", 124, 16, 40, PHRYGIAN, {0, 1, 3, 1, -1}, 1, LEAD_SAW, BASS_GALLOP, DRUMS_MARCH, false, 0.5f, 123},
};
// writeTrack indexes trackStyles by track number, so a missing or extra row must stop the build.
static_assert(std::size(trackStyles) == MUSIC_TRACK_COUNT, "a style for every track the game plays");

// ---- The loop being rendered ------------------------------------------------------------------

struct Loop {
  // Set to step * 16 * bars, so each bar starts on a whole sample and the loop closes exactly on
  // the beat.
  int length = 0;                        // samples
  int step = 0;                          // samples per sixteenth note
  std::vector<float> left, right, lead;  // lead is mono, before its echo
};

// Writes one note's samples one after another from a start position, wrapping at the loop's end.
struct Cursor {
  // Points into the channel, so the vector must not be empty and must keep its size while the
  // cursor is in use.
  float* base;
  int length, at;
  Cursor(std::vector<float>& channel, int start)
      : base(channel.data()), length(int(channel.size())), at(start % int(channel.size())) {}
  void add(float v) {
    base[at] += v;
    // Wrapping here is what lays a tail over the loop's start: a note in the last bar rings on
    // into bar 0, as it will when the track repeats.
    if (++at == length) at = 0;
  }
};

// A sine by table, since the pads and bells call it millions of times.
float fastSine(float phase) {
  // Built on first use, and C++ runs that once even when several threads arrive together. The
  // 4097th entry closes the wave, so that i + 1 exists for i = 4095; the phase must therefore be
  // from 0 to below 1.
  static const std::vector<float> table = [] {
    std::vector<float> t(4097);
    for (int i = 0; i <= 4096; ++i) t[size_t(i)] = std::sin(AUDIO_TWO_PI * i / 4096.0f);
    return t;
  }();
  float x = phase * 4096.0f;
  int i = int(x);
  float f = x - float(i);
  return table[size_t(i)] + f * (table[size_t(i) + 1] - table[size_t(i)]);
}

// One sample of a lead instrument; shade is an envelope of the tone colour, 1 at the onset.
float leadSample(Lead kind, Phase& a, Phase& b, float hz, float t, float shade, LowPass& lp, float lpCoef) {
  switch (kind) {
    case LEAD_PULSE: {
      float duty = 0.25f + 0.1f * shade;
      return 0.55f * wavePulse(a.step(hz), duty);
    }
    case LEAD_SAW: {
      // Two saws 0.6 per cent apart beat against each other. The low pass keeps its state in lp
      // between calls, so each note needs an lp of its own.
      float x = 0.5f * (waveSaw(a.step(hz)) + waveSaw(b.step(hz * 1.006f)));
      lp.y += lpCoef * (x - lp.y);
      return 0.8f * lp.y;
    }
    case LEAD_BELL: {
      // b runs 3.5 times as fast and bends the phase of a; as shade falls the bend shrinks and the
      // tone turns plainer. The bend can push p below 0, so floor wraps it into one turn for the
      // table.
      float m = fastSine(b.step(hz * 3.5f)) * 1.2f * shade;
      float p = a.step(hz) + m * 0.16f;
      return 0.8f * fastSine(p - std::floor(p));
    }
    case LEAD_TRIANGLE: return 0.8f * waveTriangle(a.step(hz));
    case LEAD_BRASS: {
      float x = waveSaw(a.step(hz)) * 0.7f + 0.3f * wavePulse(b.step(hz * 0.5f), 0.5f);
      // The filter opens from 35 per cent of its coefficient to the full one over the first 1/12
      // s, so the note starts dull and brightens. The pulse mixed in above sounds an octave lower.
      float c = lpCoef * (0.35f + 0.65f * minf(1.0f, t * 12.0f));
      lp.y += c * (x - lp.y);
      return 0.8f * lp.y;
    }
  }
  return 0.0f;
}

// Turns a cutoff in Hz into the share of the gap that a one-pole low pass closes per sample;
// higher cutoffs come closer to 1.
float coefFor(float hz) { return 1.0f - std::exp(-AUDIO_TWO_PI * hz / AUDIO_RATE); }

// A melody note into the lead channel (mono; panned and echoed later).
void leadNote(Loop& loop, const TrackStyle& style, int start, int length, int midi, float velocity) {
  Phase a, b, vib;
  LowPass lp;
  float hz = midiHz(float(midi));
  // The cutoff follows the pitch at six times the note, capped at 6000 Hz, which notes from 1000
  // Hz up reach.
  float coef = coefFor(minf(hz * 6.0f, 6000.0f));
  float release = style.lead == LEAD_BELL ? 0.5f : 0.06f;
  int total = length + secondsToSamples(release);
  const bool bell = style.lead == LEAD_BELL;
  // The envelopes multiply by a fixed factor per sample, which spares an exp each time: after one
  // second shade has fallen to exp(-6), or exp(-5) for the bell.
  const float shadeFall = std::exp(-(bell ? 5.0f : 6.0f) / AUDIO_RATE);
  const float bellFall = std::exp(-1.0f / (0.45f * AUDIO_RATE));
  const float releaseFall = std::exp(-4.0f / (release * AUDIO_RATE));
  float shade = 1.0f, decay = 1.0f, tail = 1.0f;
  Cursor out(loop.lead, start);
  for (int i = 0; i < total; ++i) {
    float t = float(i) / AUDIO_RATE;
    float vibrato = t > 0.18f ? 1.0f + 0.006f * fastSine(vib.step(5.5f)) : 1.0f;
    float env;
    // The bell ignores length here and dies away from its onset, to 1/e in 0.45 s; length plus the
    // 0.5 s release only sets where it is cut off.
    if (bell) {
      env = minf(1.0f, t / 0.004f) * decay;
      decay *= bellFall;
    } else {
      env = minf(1.0f, t / 0.01f) * (0.75f + 0.25f * shade);
      // Past length the tail falls to exp(-4), about 0.02, by the end of the release, so little is
      // left to click when the note stops.
      if (i >= length) {
        env *= tail;
        tail *= releaseFall;
      }
    }
    out.add(velocity * env * leadSample(style.lead, a, b, hz * vibrato, t, shade, lp, coef));
    shade *= shadeFall;
  }
}

// A chord held as a soft, wide pad of detuned saws.
void padChord(Loop& loop, int start, int length, const int* notes, int count) {
  // The 0.3 s tail runs under the next chord's 0.25 s rise, so chord changes blend; the last chord
  // fades out over the first one of the loop.
  int total = length + secondsToSamples(0.3f);
  for (int n = 0; n < count; ++n) {
    float hz = midiHz(float(notes[n]));
    Phase l, r;
    LowPass fl, fr;
    float coef = coefFor(1400.0f);
    Cursor outL(loop.left, start), outR(loop.right, start);
    for (int i = 0; i < total; ++i) {
      float t = float(i) / AUDIO_RATE;
      float env = minf(1.0f, t / 0.25f);
      if (i >= length) env *= 1.0f - float(i - length) / float(total - length);
      // The left voice is 0.3 per cent flat and the right as much sharp; this difference between
      // the sides makes the pad wide.
      fl.y += coef * (waveSaw(l.step(hz * 0.997f)) - fl.y);
      fr.y += coef * (waveSaw(r.step(hz * 1.003f)) - fr.y);
      outL.add(0.07f * env * fl.y);
      outR.add(0.07f * env * fr.y);
    }
  }
}

void bassNote(Loop& loop, int start, int length, int midi, float velocity) {
  Phase a;
  LowPass lp;
  float hz = midiHz(float(midi));
  int total = length + secondsToSamples(0.02f);
  const float bodyFall = std::exp(-8.0f / AUDIO_RATE), pluckFall = std::exp(-14.0f / AUDIO_RATE);
  float body = 1.0f, pluck = 1.0f;
  Cursor outL(loop.left, start), outR(loop.right, start);
  for (int i = 0; i < total; ++i) {
    float t = float(i) / AUDIO_RATE;
    float env = minf(1.0f, t / 0.004f) * (0.6f + 0.4f * body);
    if (i >= length) env *= 1.0f - float(i - length) / float(total - length);
    // The cutoff slides from 1850 Hz at the onset towards 250 Hz as pluck dies away. It changes
    // with each sample, so x / (1 + x) is used in place of coefFor and its exp.
    float x = AUDIO_TWO_PI * (250.0f + 1600.0f * pluck) / AUDIO_RATE;
    lp.y += x / (1.0f + x) * (0.6f * waveSaw(a.p) + 0.4f * waveTriangle(a.p) - lp.y);
    a.step(hz);
    float v = 0.5f * velocity * env * lp.y;
    outL.add(v);
    outR.add(v);
    body *= bodyFall;
    pluck *= pluckFall;
  }
}

void arpNote(Loop& loop, int start, int length, int midi, float pan) {
  Phase a;
  float hz = midiHz(float(midi));
  const float fall = std::exp(-18.0f / AUDIO_RATE);
  float decay = 0.07f;
  Cursor outL(loop.left, start), outR(loop.right, start);
  for (int i = 0; i < length; ++i) {
    float t = float(i) / AUDIO_RATE;
    float v = decay * minf(1.0f, t / 0.002f) * wavePulse(a.step(hz), 0.5f);
    outL.add(v * (1.0f - pan));
    outR.add(v * pan);
    // decay carries the loudness as well as the fall. There is no release after length, so the
    // note relies on having faded by then.
    decay *= fall;
  }
}

// ---- Drums, rendered once and mixed in by every track -----------------------------------------

enum DrumKind { KICK, SNARE, HAT, OPEN_HAT, TOM_LOW, TOM_HIGH, CRASH, SHAKER, DRUM_KINDS };

struct DrumKit {
  std::vector<float> hit[DRUM_KINDS];
};

const DrumKit& drumKit() {
  static const DrumKit kit = [] {
    DrumKit k;
    // The noisy drums draw from this one source in turn, so a changed length or order of the make
    // calls alters the noise of the drums after it.
    Noise n(77);
    auto make = [&](DrumKind kind, float seconds, auto sample) {
      std::vector<float>& s = k.hit[kind];
      s.resize(size_t(secondsToSamples(seconds)));
      Phase ph;
      HighPass hp;
      StateVariable sv;
      for (size_t i = 0; i < s.size(); ++i) s[i] = sample(float(i) / AUDIO_RATE, ph, hp, sv);
      fadeEnds(s, 0, 64);
    };
    make(KICK, 0.3f, [&](float t, Phase& ph, HighPass&, StateVariable&) {
      return 0.9f * waveSine(ph.step(45.0f + 110.0f * std::exp(-t * 30.0f))) * std::exp(-t * 9.0f);
    });
    make(SNARE, 0.2f, [&](float t, Phase& ph, HighPass& hp, StateVariable&) {
      return (0.55f * hp.run(n.next(), 1200.0f) * std::exp(-t * 18.0f) +
              0.35f * waveSine(ph.step(190.0f)) * std::exp(-t * 30.0f));
    });
    make(HAT, 0.05f, [&](float t, Phase&, HighPass& hp, StateVariable&) {
      return 0.3f * hp.run(n.next(), 7000.0f) * std::exp(-t * 80.0f);
    });
    make(OPEN_HAT, 0.2f, [&](float t, Phase&, HighPass& hp, StateVariable&) {
      return 0.25f * hp.run(n.next(), 6000.0f) * std::exp(-t * 14.0f);
    });
    make(TOM_LOW, 0.4f, [&](float t, Phase& ph, HighPass&, StateVariable&) {
      return 0.8f * waveSine(ph.step(80.0f + 40.0f * std::exp(-t * 12.0f))) * std::exp(-t * 7.0f);
    });
    make(TOM_HIGH, 0.3f, [&](float t, Phase& ph, HighPass&, StateVariable&) {
      return 0.7f * waveSine(ph.step(140.0f + 60.0f * std::exp(-t * 12.0f))) * std::exp(-t * 9.0f);
    });
    make(CRASH, 1.2f, [&](float t, Phase&, HighPass& hp, StateVariable&) {
      return 0.3f * hp.run(n.next(), 4500.0f) * std::exp(-t * 3.0f);
    });
    make(SHAKER, 0.09f, [&](float t, Phase&, HighPass&, StateVariable& sv) {
      sv.run(n.next(), 5000.0f, 1.2f);
      return 0.35f * sv.band * std::sin(kPi * minf(1.0f, t / 0.09f));
    });
    return k;
  }();
  return kit;
}

void drum(Loop& loop, DrumKind kind, int sixteenth, float gain, float pan = 0.5f) {
  const std::vector<float>& s = drumKit().hit[kind];
  Cursor outL(loop.left, sixteenth * loop.step), outR(loop.right, sixteenth * loop.step);
  // The middle, 0.5, gives 0.7 to each side; 0.3 gives 0.9 left and 0.5 right. For pan from 0 to 1
  // neither side goes silent.
  const float gl = gain * (1.2f - pan), gr = gain * (0.2f + pan);
  for (float v : s) {
    outL.add(gl * v);
    outR.add(gr * v);
  }
}

// One bar of the style's beat; bar 0 of every four opens with a crash, the last one ends in a fill.
void drumBar(Loop& loop, Drums style, int bar, int bars, AssetRandom& rng) {
  const int s0 = bar * 16;
  const bool fill = bar % 4 == 3;
  const bool phraseStart = bar % 4 == 0;
  switch (style) {
    case DRUMS_RUIN:
      drum(loop, TOM_LOW, s0, 0.35f, 0.4f);
      if (bar % 2 == 1) drum(loop, TOM_HIGH, s0 + 10, 0.25f, 0.6f);
      for (int i = 0; i < 16; i += 4) drum(loop, SHAKER, s0 + i + 2, 0.3f, 0.7f);
      return;
    case DRUMS_CALM:
      drum(loop, KICK, s0, 0.8f);
      drum(loop, KICK, s0 + 8, 0.7f);
      drum(loop, SNARE, s0 + 4, 0.45f);
      drum(loop, SNARE, s0 + 12, 0.45f);
      for (int i = 0; i < 16; i += 2) drum(loop, HAT, s0 + i, i % 4 ? 0.35f : 0.5f, 0.65f);
      if (phraseStart && bar > 0) drum(loop, CRASH, s0, 0.35f, 0.35f);
      return;
    case DRUMS_ROCK:
    case DRUMS_FAST: {
      static const int rock[] = {0, 6, 8, 11};
      static const int fast[] = {0, 3, 6, 10, 11};
      if (style == DRUMS_ROCK)
        for (int k : rock) drum(loop, KICK, s0 + k, 0.9f);
      else
        for (int k : fast) drum(loop, KICK, s0 + k, 0.85f);
      drum(loop, SNARE, s0 + 4, 0.7f);
      // In a fill bar the loop below plays on 12 to 15 itself, so the plain hit makes way.
      if (!fill) drum(loop, SNARE, s0 + 12, 0.7f);
      int hatStep = style == DRUMS_FAST ? 1 : 2;
      for (int i = 0; i < 16; i += hatStep)
        drum(loop, i == 14 && !fill ? OPEN_HAT : HAT, s0 + i, i % 4 ? 0.3f : 0.5f, 0.7f);
      // The one use of rng in the drums: tom or snare by chance, moving from pan 0.3 to 0.6 over
      // the four hits.
      if (fill)
        for (int i = 12; i < 16; ++i) drum(loop, rng.below(2) ? TOM_HIGH : SNARE, s0 + i, 0.5f, 0.3f + 0.1f * (i - 12));
      if (phraseStart) drum(loop, CRASH, s0, 0.45f, 0.3f);
      return;
    }
    case DRUMS_BOSS:
      for (int i = 0; i < 16; i += 2) drum(loop, KICK, s0 + i, i % 4 ? 0.7f : 0.95f);
      drum(loop, SNARE, s0 + 4, 0.8f);
      drum(loop, SNARE, s0 + 12, 0.8f);
      for (int i = 0; i < 16; ++i) drum(loop, HAT, s0 + i, i % 2 ? 0.25f : 0.4f, 0.7f);
      if (fill)
        for (int i = 8; i < 16; ++i) drum(loop, i < 12 ? TOM_HIGH : TOM_LOW, s0 + i, 0.6f, 0.65f - 0.05f * (i - 8));
      if (phraseStart) drum(loop, CRASH, s0, 0.55f, 0.3f);
      return;
    case DRUMS_MARCH:
      drum(loop, KICK, s0, 0.95f);
      drum(loop, KICK, s0 + 8, 0.9f);
      for (int i : {4, 12}) drum(loop, SNARE, s0 + i, 0.7f);
      for (int i : {6, 7, 14, 15}) drum(loop, SNARE, s0 + i, 0.3f, 0.45f);  // the rolls of a march
      for (int i = 0; i < 16; i += 2) drum(loop, HAT, s0 + i, 0.3f, 0.7f);
      // Lies on top of the hits above and swells from 0.3 to 0.65 over the second half of the bar.
      if (fill)
        for (int i = 8; i < 16; ++i) drum(loop, SNARE, s0 + i, 0.3f + 0.05f * (i - 8));
      if (phraseStart) drum(loop, CRASH, s0, 0.45f, 0.3f);
      return;
    case DRUMS_EPIC:
      drum(loop, KICK, s0, 0.9f);
      drum(loop, TOM_LOW, s0 + 6, 0.6f, 0.4f);
      drum(loop, TOM_LOW, s0 + 8, 0.7f, 0.4f);
      drum(loop, SNARE, s0 + 12, 0.65f);
      drum(loop, TOM_HIGH, s0 + 14, 0.45f, 0.6f);
      for (int i = 0; i < 16; i += 4) drum(loop, HAT, s0 + i + 2, 0.3f, 0.7f);
      if (phraseStart) drum(loop, CRASH, s0, 0.5f, 0.3f);
      if (bar == bars - 1) drum(loop, TOM_HIGH, s0 + 15, 0.5f, 0.5f);
      return;
  }
}

// ---- Composition -------------------------------------------------------------------------------

// The MIDI note of a scale degree (any integer; 7 is the tonic an octave up).
int degreeNote(const TrackStyle& s, int degree) {
  // Integer division rounds towards zero, so negative degrees need their own form to round down.
  // Degree -1 gives (6 + 1) / 7 = 1, so octave -1 and d = 6, the seventh just below the tonic;
  // degree 9 gives octave 1 and d = 2.
  int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
  int d = degree - octave * 7;
  return s.root + 12 * octave + modeSteps[s.mode][d];
}

int progressionLength(const TrackStyle& s) {
  // Stops at the first negative entry or after eight. The result must not be 0, since
  // chordDegreeAt divides by it.
  int n = 0;
  while (n < 8 && s.progression[n] >= 0) ++n;
  return n;
}

// The list repeats, so a bar past the last works too. With {0, 1, -1} and two bars per chord, bars
// 0 to 5 give 0, 0, 1, 1, 0, 0.
int chordDegreeAt(const TrackStyle& s, int bar) { return s.progression[(bar / s.barsPerChord) % progressionLength(s)]; }

// A two-bar phrase: notes on the sixteenth grid as a degree above the chord's root (so a
// phrase fits whichever chord it lands on), a length in sixteenths, or a rest.
struct PhraseNote {
  int at, length, degree;
};

// Walks eight beats with one running degree, so that each note moves on from the one before; beats
// with an even index pull it to a chord tone, and the other notes let it wander.
std::vector<PhraseNote> makePhrase(const TrackStyle& s, AssetRandom& rng) {
  // Rhythm cells of one beat (four sixteenths), from calm to busy.
  static const int cells[6][4] = {{4, 0, 0, 0}, {2, 2, 0, 0}, {3, 1, 0, 0}, {2, 1, 1, 0}, {1, 1, 2, 0}, {1, 1, 1, 1}};
  std::vector<PhraseNote> phrase;
  int degree = 2 * rng.below(3);  // start on a chord tone
  for (int beat = 0; beat < 8; ++beat) {
    // The last beat is one long note, and beats 1, 3 and 5 may rest, less often the higher the
    // density. unit() is asked before the parity of the beat, so even beats use up a draw too;
    // swapping the tests would change the tunes.
    if (beat == 7 || (rng.unit() > s.density + 0.35f && beat % 2 == 1)) {
      // Makes the closing degree even, as the chord's root, third and fifth are: 5 becomes 4.
      if (beat == 7) phrase.push_back({beat * 4, 4, (degree / 2) * 2});
      continue;  // a breath
    }
    // Picks the row of cells. Density 0.6 with a draw of 0.5 gives 3.0 + 1.0 - 0.5 = 3.5, so row 3
    // with notes of 2, 1 and 1 sixteenths; the clamp keeps the index within the six rows.
    int busy = int(s.density * 5.0f + rng.unit() * 2.0f - 0.5f);
    busy = busy < 0 ? 0 : busy > 5 ? 5 : busy;
    int at = beat * 4;
    for (int k = 0; k < 4 && cells[busy][k] > 0; ++k) {
      int len = cells[busy][k];
      if (k == 0 && beat % 2 == 0) {
        static const int chordTones[] = {0, 2, 4, 7};
        int best = chordTones[0];
        // The nearest chord tone wins and a tie is settled by chance: from degree 3, both 2 and 4
        // are one step off.
        for (int c : chordTones)
          if (std::abs(c - degree) < std::abs(best - degree) ||
              (std::abs(c - degree) == std::abs(best - degree) && rng.below(2)))
            best = c;
        degree = best;
      } else {
        // Draws a move of -2 to 2; no move becomes a step up, so the walk leans upwards until the
        // clamp below holds it.
        int move = rng.below(5) - 2;
        degree += move == 0 ? 1 : move;
      }
      degree = degree < -2 ? -2 : degree > 9 ? 9 : degree;
      phrase.push_back({at, len, degree});
      at += len;
    }
  }
  return phrase;
}

void bassBar(Loop& loop, const TrackStyle& s, int bar, int chordRoot) {
  const int s0 = bar * 16;
  const int q = loop.step;
  const int fifth = chordRoot + 7;
  switch (s.bass) {
    case BASS_HALF:
      bassNote(loop, s0 * q, 7 * q, chordRoot, 0.9f);
      bassNote(loop, (s0 + 8) * q, 7 * q, bar % 2 ? fifth : chordRoot, 0.8f);
      return;
    case BASS_DRIVE:
      for (int i = 0; i < 16; i += 2)
        bassNote(loop, (s0 + i) * q, q + q / 2, i == 14 ? fifth : chordRoot, i % 4 ? 0.75f : 0.95f);
      return;
    case BASS_OCTAVE:
      for (int i = 0; i < 16; i += 2) bassNote(loop, (s0 + i) * q, q + q / 2, chordRoot + (i % 4 ? 12 : 0), 0.85f);
      return;
    case BASS_GALLOP:
      // Leaves out the second sixteenth of each beat, so a hit, a gap and two more hits make the
      // gallop. In odd bars the last beat goes up a semitone.
      for (int i = 0; i < 16; ++i)
        if (i % 4 != 1)
          bassNote(loop, (s0 + i) * q, q - q / 4, i >= 12 && bar % 2 ? chordRoot + 1 : chordRoot, i % 4 ? 0.7f : 1.0f);
      return;
    case BASS_MARCH:
      bassNote(loop, s0 * q, 3 * q, chordRoot, 1.0f);
      bassNote(loop, (s0 + 4) * q, 3 * q, fifth - 12, 0.8f);
      bassNote(loop, (s0 + 8) * q, 3 * q, chordRoot, 0.95f);
      bassNote(loop, (s0 + 12) * q, q, fifth - 12, 0.7f);
      // Leads into the next bar: a semitone below the root in even bars, two above it in odd ones.
      bassNote(loop, (s0 + 14) * q, q, chordRoot - 1 + (bar % 2) * 3, 0.7f);
      return;
    case BASS_DRONE: bassNote(loop, s0 * q, 15 * q, chordRoot, 0.7f); return;
  }
}

// Renders a whole track into stereo samples whose end runs on into their start.
void composeTrack(const TrackStyle& s, std::vector<float>& left, std::vector<float>& right) {
  Loop loop;
  // Rounded to whole samples, so the tempo can be off by a trifle: at 22050 Hz, 126 bpm gives
  // exactly 2625, while 156 bpm gives 2120.19 and so 2120.
  loop.step = int(AUDIO_RATE * 60.0f / float(s.bpm) / 4.0f + 0.5f);
  loop.length = loop.step * 16 * s.bars;
  loop.left.assign(size_t(loop.length), 0.0f);
  loop.right.assign(size_t(loop.length), 0.0f);
  loop.lead.assign(size_t(loop.length), 0.0f);
  AssetRandom rng(s.seed * 2654435761u);

  // Four phrases, laid out as A B A C / A B D C so the tune has a shape and comes home.
  std::vector<PhraseNote> phrases[4];
  // Drawn before the bars, so that the draws for drum fills cannot change the melody.
  for (auto& p : phrases) p = makePhrase(s, rng);
  static const int form[8] = {0, 1, 0, 2, 0, 1, 3, 2};
  const int leadBase = s.root + 24;  // every lead two octaves over the root

  for (int bar = 0; bar < s.bars; ++bar) {
    const int degree = chordDegreeAt(s, bar);
    const int chordRoot = degreeNote(s, degree);
    // Steps of two degrees within the mode build the triad, so the mode decides whether it is
    // major or minor. It lies an octave above the bass.
    int chord[3] = {degreeNote(s, degree) + 12, degreeNote(s, degree + 2) + 12, degreeNote(s, degree + 4) + 12};
    if (bar % s.barsPerChord == 0) padChord(loop, bar * 16 * loop.step, 16 * s.barsPerChord * loop.step, chord, 3);
    bassBar(loop, s, bar, chordRoot);
    drumBar(loop, s.drums, bar, s.bars, rng);
    if (s.arpeggio) {
      static const int order[8] = {0, 1, 2, 3, 2, 1, 0, 1};
      for (int i = 0; i < 16; ++i) {
        int k = order[i % 8];
        int note = k == 3 ? chord[0] + 12 : chord[k];
        arpNote(loop, (bar * 16 + i) * loop.step, loop.step, note + 12, i % 2 ? 0.25f : 0.75f);
      }
    }
    if (bar % 2 == 0) {
      // The lead rests for the first two bars of every sixteen, so the loop breathes.
      if (bar % 16 == 0 && s.bars > 8 && bar > 0) continue;
      const std::vector<PhraseNote>& phrase = phrases[form[(bar / 2) % 8]];
      for (const PhraseNote& n : phrase) {
        // The second half of a phrase reads the chord of its own bar, so the tune follows the
        // change.
        int noteBar = bar + n.at / 16;
        int noteDegree = chordDegreeAt(s, noteBar) + n.degree;
        int midi = degreeNote(s, noteDegree) - s.root + leadBase;
        leadNote(loop, s, (bar * 16 + n.at) * loop.step, n.length * loop.step - loop.step / 8, midi,
                 n.at % 4 == 0 ? 1.0f : 0.8f);
      }
    }
  }

  // The lead in the middle, its echo (a dotted eighth, fed back) to the sides, wrapping round.
  const int delay = loop.step * 3;
  std::vector<float> echo(size_t(loop.length), 0.0f);
  // At the start of the first pass the end of echo is still zero; the second pass repeats the sum
  // with it filled in, so the echo of the last notes reaches the loop's start. Each repeat is 0.38
  // of the one before.
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < loop.length; ++i) {
      size_t from = size_t(i >= delay ? i - delay : i - delay + loop.length);
      echo[size_t(i)] = 0.38f * (loop.lead[from] + echo[from]);
    }
  const float leadGain = 0.32f;
  for (int i = 0; i < loop.length; ++i) {
    size_t k = size_t(i);
    // The right side reads the echo half a delay ahead, so it sounds there first: with a step of
    // 2625, 3938 samples after the note, and on the left after 7875.
    size_t other = size_t(i + delay / 2 < loop.length ? i + delay / 2 : i + delay / 2 - loop.length);
    loop.left[k] += leadGain * (loop.lead[k] + 0.8f * echo[k]);
    loop.right[k] += leadGain * (loop.lead[k] + 0.8f * echo[other]);
  }
  float peak = 0.0f;
  for (int i = 0; i < loop.length; ++i)
    peak = maxf(peak, maxf(std::fabs(loop.left[size_t(i)]), std::fabs(loop.right[size_t(i)])));
  // Brings the loudest sample of either side to 0.88; one gain for both keeps their balance. A
  // silent loop keeps 1, as its peak of 0 cannot be divided by.
  float gain = peak > 0.0f ? 0.88f / peak : 1.0f;
  for (int i = 0; i < loop.length; ++i) {
    loop.left[size_t(i)] *= gain;
    loop.right[size_t(i)] *= gain;
  }
  scaleForMix(loop.left);
  scaleForMix(loop.right);
  left.swap(loop.left);
  right.swap(loop.right);
}

// Four beats a bar at 60 / bpm seconds each: 16 bars at 126 bpm last 3840 / 126, about 30.5 s.
float trackSeconds(const TrackStyle& s) { return float(s.bars) * 240.0f / float(s.bpm); }

bool writeTrack(const std::string& dataDir, int index) {
  const TrackStyle& s = trackStyles[index];
  // Tested before the composing, so a track of the wrong length fails at once and its file is not
  // written.
  if (trackSeconds(s) < 30.0f || trackSeconds(s) > 40.0f) {
    std::fprintf(stderr, "velmoranth_assetgen: %s would last %.1f s\n", s.stem, double(trackSeconds(s)));
    return false;
  }
  std::vector<float> left, right;
  composeTrack(s, left, right);
  return writeOggVorbis(dataDir + "/" + s.stem + ".dat", left, right, -0.1f, 1000 + index);
}

}  // namespace

bool generateMusic(const std::string& dataDir) {
  drumKit();  // built once, before the threads share it
  // Each job has a loop and a file of its own; the styles, the sine table and the drum kit that
  // they share are only read.
  return runJobs(MUSIC_TRACK_COUNT, [&](int i) { return writeTrack(dataDir, i); });
}
