/*
 * Asks the platform layer for a video mode, publishes the returned surface as the shared screen
 * and reports failures.
 */
#include "tools/screen_mode.h"

#include "shell/main_loop.h"
#include "shell/platform/platform.h"

bool setScreenMode(int width, int height, int bpp, bool fullScreen) {
  bool changed = false;
  SDL_Surface* surface = platformChangeVideoMode(width, height, bpp, fullScreen ? SDL_FULLSCREEN : 0, &changed);
  screenSurface = surface;
  if (surface == nullptr) reportSdlError();
  return changed;
}
