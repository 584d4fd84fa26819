/*
 * Both kinds of check save the drawn screen as a PNG among the artefacts before they compare, so a
 * failure leaves the new picture at hand. The picture check then loads the committed file and
 * compares colours pixel by pixel. The hash check reads the surface's raw bytes instead, so its
 * result also depends on the screen's pixel format.
 */
#include "support/screen_pictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "harness/harness.h"
#include "shell/main_loop.h"
#include "support/drawn_texts.h"

namespace {

// '#', six digits and the closing zero fill the eight bytes exactly; the mask keeps higher bits
// from adding digits.
std::string hexColour(uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", unsigned(rgb & 0xFFFFFF));
  return text;
}

}  // namespace

std::string screenPictureMismatch(const std::string& name) {
  const std::string drawn = artefactPath(name + ".png");
  const std::string committed = std::string(VELMORANTH_PICTURES) + "/" + name + ".png";
  const std::string retake = "; if the change is meant, take the new picture: cp " + drawn + " " + committed;
  if (screenSurface == nullptr) return "no screen to compare with " + committed;
  noteScreenCompared();
  if (!saveSurfacePng(screenSurface, drawn)) return "the screen could not be saved as " + drawn;
  // Owned from here on and freed at the end; the returns up to the null check have no picture to
  // free.
  SDL_Surface* picture = IMG_Load(committed.c_str());
  if (picture == nullptr) return "there is no picture " + committed + " to compare with" + retake;
  std::string mismatch;
  // The sizes must agree before the loop may use one (x, y) on both surfaces.
  if (picture->w != screenSurface->w || picture->h != screenSurface->h) {
    mismatch = committed + " is " + std::to_string(picture->w) + " x " + std::to_string(picture->h) + ", the screen " +
               std::to_string(screenSurface->w) + " x " + std::to_string(screenSurface->h) + retake;
  } else {
    long differing = 0;
    int firstX = 0, firstY = 0;
    for (int y = 0; y < picture->h; ++y)
      for (int x = 0; x < picture->w; ++x) {
        if (rgbAt(x, y) == rgbAt(x, y, picture)) continue;
        // The scan goes row by row, so this is the leftmost differing pixel of the topmost
        // differing row.
        if (differing++ == 0) firstX = x, firstY = y;
      }
    if (differing != 0)
      mismatch = "the screen differs from " + committed + " in " + std::to_string(differing) + " pixels, first at (" +
                 std::to_string(firstX) + ", " + std::to_string(firstY) + "): drawn " +
                 hexColour(rgbAt(firstX, firstY)) + ", picture " + hexColour(rgbAt(firstX, firstY, picture)) + retake;
  }
  SDL_FreeSurface(picture);
  return mismatch;
}

void expectScreenMatchesPicture(const std::string& name) {
  const std::string mismatch = screenPictureMismatch(name);
  if (!mismatch.empty()) ADD_FAILURE() << mismatch;
}

void expectScreenHash(uint64_t expected, const std::string& name) {
  const std::string drawn = artefactPath(name + ".png");
  // Not fatal: the hash is still compared when the save fails.
  EXPECT_TRUE(saveSurfacePng(screenSurface, drawn)) << drawn;
  noteScreenCompared();
  const uint64_t hash = screenHash();
  char text[64];
  std::snprintf(text, sizeof text, "0x%016llXull", static_cast<unsigned long long>(hash));
  EXPECT_EQ(hash, expected) << "the screen drawn as " << drawn
                            << " has changed; if the change is meant, store its hash " << text << " in the test";
}

// The order of the bytes counts, and the product wraps at 64 bits. The padding between a row's
// last pixel and the pitch is left out.
uint64_t screenHash() {
  uint64_t h = 1469598103934665603ull;
  SDL_LockSurface(screenSurface);
  for (int y = 0; y < screenSurface->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(screenSurface->pixels) + y * screenSurface->pitch;
    for (int x = 0; x < screenSurface->w * screenSurface->format->BytesPerPixel; ++x)
      h = (h ^ row[x]) * 1099511628211ull;
  }
  SDL_UnlockSurface(screenSurface);
  return h;
}
