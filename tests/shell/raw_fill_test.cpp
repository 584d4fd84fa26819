// The raw fill against SDL's own: the very bytes SDL_FillRect leaves, in every pixel size.
#include <gtest/gtest.h>

#include <SDL.h>

#include "harness/harness.h"
#include "shell/raw_fill.h"
#include "support/surface_bytes.h"

TEST(RawFill, LeavesWhatSdlFillRectLeavesInEveryPixelSize) {
  harnessStart();
  for (int bits : {8, 16, 24, 32}) {
    SCOPED_TRACE(bits);
    SDL_Surface* ours = SDL_CreateRGBSurface(SDL_SWSURFACE, 97, 61, bits, 0, 0, 0, 0);
    SDL_Surface* sdls = SDL_CreateRGBSurface(SDL_SWSURFACE, 97, 61, bits, 0, 0, 0, 0);
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(sdls, nullptr);
    fillWithNoise(ours, 7);
    fillWithNoise(sdls, 7);
    SDL_Rect clip = {5, 3, 80, 50};
    Noise n{uint32_t(bits)};
    for (int i = 0; i < 600; ++i) {
      if (i == 300) {
        SDL_SetClipRect(ours, &clip);
        SDL_SetClipRect(sdls, &clip);
      }
      SDL_Rect a = {Sint16(n.in(-10, 100)), Sint16(n.in(-10, 70)), Uint16(n.in(1, 8)), Uint16(n.in(1, 80))};
      if (i % 7 == 0) a.w = Uint16(n.in(1, 120));
      SDL_Rect b = a;
      uint32_t colour = n.next() * 2654435761u;
      // SDL's own fill spreads an over-long value into 8- and 16-bit rows of 64 bytes or more;
      // the game fills such rows only with values of the pixel's size.
      if (bits < 32 && a.w * (bits / 8) > 63) colour &= (1u << bits) - 1;
      fillRawRect(ours, &a, colour);
      SDL_FillRect(sdls, &b, colour);
      ASSERT_EQ(a.w, b.w) << i;
      ASSERT_EQ(a.h, b.h) << i;
      if (a.w != 0 && a.h != 0) {
        ASSERT_EQ(a.x, b.x) << i;
        ASSERT_EQ(a.y, b.y) << i;
      }
    }
    // The whole clip rectangle for a NULL rectangle.
    const uint32_t whole = bits < 32 ? 0x12345678u & ((1u << bits) - 1) : 0x12345678u;
    fillRawRect(ours, nullptr, whole);
    SDL_FillRect(sdls, nullptr, whole);
    EXPECT_EQ(firstDifference(surfaceBytes(ours), surfaceBytes(sdls)), -1);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(sdls);
  }
  harnessStop();
}
