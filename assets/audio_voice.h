// The announcer: each voice caption spoken by espeak-ng while the generator runs.
#pragma once
#include <string>
#include <vector>

// One stretch of a caption and the espeak-ng voice that reads it ("en-us" for English words, "ja"
// for the Japanese ones, spelt in kana so that its Japanese rules read them).
struct SpokenPart {
  const char* text;
  const char* voice;
};

// The version of the espeak-ng that speaks the voices, as it names itself; empty, with the reason
// on stderr, when it cannot be run. The voices' bytes follow it.
std::string espeakVersion();

// Speaks the parts one after another at the given rate (words per minute); false when espeak-ng
// cannot be run, fails or says nothing, with why: the part, how espeak-ng ended and what it said.
bool speakParts(const std::vector<SpokenPart>& parts, int wordsPerMinute, std::vector<float>& out, std::string& why);
