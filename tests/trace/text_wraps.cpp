// The link-time wrappers of the four text routines and of the flip, which tell the text log
// (support/drawn_texts.h) each text as the game asks for it, then draw it as the game would.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>

#include "shell/platform/platform.h"
#include "shell/text.h"
#include "support/drawn_texts.h"

// The mangled names below are these declarations': a changed signature stops the build here.
using TextRoutine = void (*)(SDL_Surface*, float, float, const char*, ...);
[[maybe_unused]] constexpr TextRoutine textRoutines[] = {drawTextA6, drawTextA12, drawTextB6, drawTextB12};
[[maybe_unused]] constexpr void (*flip)(SDL_Surface*) = platformFlip;
[[maybe_unused]] constexpr void (*present)(SDL_Surface*, int, int, int, int) = platformUpdateRect;

// The text is formatted once here and handed on whole, so what is logged is what is drawn.
#define TEXT_WRAP(mangled, face)                                                                      \
  extern "C" void __real_##mangled(SDL_Surface*, float, float, const char*, ...);                     \
  extern "C" void __wrap_##mangled(SDL_Surface* surface, float x, float y, const char* format, ...) { \
    char text[TEXT_BUFFER_SIZE];                                                                      \
    va_list args;                                                                                     \
    va_start(args, format);                                                                           \
    std::vsnprintf(text, sizeof text, format, args);                                                  \
    va_end(args);                                                                                     \
    recordDrawnText(face, surface, x, y, text, __builtin_return_address(0));                          \
    __real_##mangled(surface, x, y, "%s", text);                                                      \
  }

TEXT_WRAP(_Z10drawTextA6P11SDL_SurfaceffPKcz, FACE_A6)
TEXT_WRAP(_Z11drawTextA12P11SDL_SurfaceffPKcz, FACE_A12)
TEXT_WRAP(_Z10drawTextB6P11SDL_SurfaceffPKcz, FACE_B6)
TEXT_WRAP(_Z11drawTextB12P11SDL_SurfaceffPKcz, FACE_B12)

extern "C" void __real__Z12platformFlipP11SDL_Surface(SDL_Surface*);
extern "C" void __wrap__Z12platformFlipP11SDL_Surface(SDL_Surface* surface) {
  __real__Z12platformFlipP11SDL_Surface(surface);
  noteFrameShown();
}

// The game's frames are shown by the pacer's update of the whole screen, the flip only at start.
extern "C" void __real__Z18platformUpdateRectP11SDL_Surfaceiiii(SDL_Surface*, int, int, int, int);
extern "C" void __wrap__Z18platformUpdateRectP11SDL_Surfaceiiii(SDL_Surface* surface, int x, int y, int w, int h) {
  __real__Z18platformUpdateRectP11SDL_Surfaceiiii(surface, x, y, w, h);
  noteFrameShown();
}

namespace {
// Each test starts with an empty log and no frame drawn.
class ForgetTextsAtEachTest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { forgetDrawnTexts(); }
};
const bool listening = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new ForgetTextsAtEachTest);
  return true;
}();
}  // namespace
