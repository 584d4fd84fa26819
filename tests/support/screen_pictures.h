// The README's pictures are the tests' own screens: a test that draws one compares it with the
// picture committed in docs/screens and keeps a fresh copy among the build's artefacts, so a
// change to the screen shows as a failure that says how to take the new picture.
#pragma once
#include <cstdint>
#include <string>

// Saves the screen as artefacts/<name>.png and compares it, pixel by pixel, with
// docs/screens/<name>.png. Empty when they match; otherwise what differs and the command that
// takes the new picture.
std::string screenPictureMismatch(const std::string& name);
// The same as a test expectation.
void expectScreenMatchesPicture(const std::string& name);

// For a screen too large to commit: saves it as artefacts/<name>.png and expects the screen's
// hash to be the stored one; the failure gives the new hash to store when the change is meant.
void expectScreenHash(uint64_t expected, const std::string& name);

// FNV-1a over the screen's pixels as they lie in memory.
uint64_t screenHash();
