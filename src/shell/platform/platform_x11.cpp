#include "shell/platform/platform_x11.h"

#include <SDL.h>
#include <dlfcn.h>

enum { X_ATOM_TYPE = 4, X_WINDOW_TYPE = 33 };

// Reads a 32-bit property of one window: up to `capacity` items of `type`; the count read.
static unsigned long readXProperty(const XLib& x, void* display, XId window, XId property, XId type, XId* items,
                                   unsigned long capacity) {
  XId actualType = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (x.getWindowProperty(display, window, property, 0, long(capacity), 0, type, &actualType, &format, &count, &after,
                          &data) != 0)
    return 0;
  unsigned long kept = 0;
  if (data != nullptr && actualType == type && format == 32) {
    // Xlib hands 32-bit items back as longs.
    const long* values = reinterpret_cast<const long*>(data);
    for (; kept < count && kept < capacity; ++kept) items[kept] = XId(values[kept]);
  }
  if (data != nullptr) x.free(data);
  return kept;
}

// True when a running window manager says it makes windows full screen. The manager shows it is
// alive by a check window that names itself; a stale mark of a manager gone does not count.
bool xManagerMakesFullScreen(const XLib& x, void* display) {
  const XId check = x.internAtom(display, "_NET_SUPPORTING_WM_CHECK", 1);
  const XId supported = x.internAtom(display, "_NET_SUPPORTED", 1);
  const XId fullScreen = x.internAtom(display, "_NET_WM_STATE_FULLSCREEN", 1);
  if (check == 0 || supported == 0 || fullScreen == 0) return false;
  const XId root = x.defaultRootWindow(display);
  XId manager = 0, self = 0;
  if (readXProperty(x, display, root, check, X_WINDOW_TYPE, &manager, 1) != 1 || manager == 0) return false;
  if (readXProperty(x, display, manager, check, X_WINDOW_TYPE, &self, 1) != 1 || self != manager) return false;
  static XId atoms[1024];
  const unsigned long count = readXProperty(x, display, root, supported, X_ATOM_TYPE, atoms, 1024);
  for (unsigned long i = 0; i < count; ++i)
    if (atoms[i] == fullScreen) return true;
  return false;
}

typedef int (*XErrorHandler)(void* display, void* event);

static int ignoreXError(void*, void*) { return 0; }

// Asks the X server the game's window is on; true also when it can't be asked, so that
// nothing is changed then.
static bool windowManagerMakesFullScreen() {
  void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return true;
  XLib x;
  x.openDisplay = reinterpret_cast<void* (*)(const char*)>(dlsym(library, "XOpenDisplay"));
  x.closeDisplay = reinterpret_cast<int (*)(void*)>(dlsym(library, "XCloseDisplay"));
  x.internAtom = reinterpret_cast<XId (*)(void*, const char*, int)>(dlsym(library, "XInternAtom"));
  x.defaultRootWindow = reinterpret_cast<XId (*)(void*)>(dlsym(library, "XDefaultRootWindow"));
  x.getWindowProperty =
      reinterpret_cast<int (*)(void*, XId, XId, long, long, int, XId, XId*, int*, unsigned long*, unsigned long*,
                               unsigned char**)>(dlsym(library, "XGetWindowProperty"));
  x.free = reinterpret_cast<int (*)(void*)>(dlsym(library, "XFree"));
  auto setErrorHandler = reinterpret_cast<XErrorHandler (*)(XErrorHandler)>(dlsym(library, "XSetErrorHandler"));
  bool made = true;
  if (x.openDisplay && x.closeDisplay && x.internAtom && x.defaultRootWindow && x.getWindowProperty && x.free &&
      setErrorHandler) {
    void* display = x.openDisplay(nullptr);
    if (display != nullptr) {
      // A manager killed leaves its mark naming a window gone; reading that window is an X error,
      // which Xlib's own handler answers by ending the program.
      const XErrorHandler previous = setErrorHandler(ignoreXError);
      made = xManagerMakesFullScreen(x, display);
      x.closeDisplay(display);
      setErrorHandler(previous);
    }
  }
  dlclose(library);
  return made;
}

struct Sdl2Rect {
  int x, y, w, h;
};

// Turns the compatibility layer's full-screen window into a plain window that covers its display.
static void coverDisplayWithWindow() {
  void* (*getWindow)() = reinterpret_cast<void* (*)()>(dlsym(RTLD_DEFAULT, "SDL12COMPAT_GetWindow"));
  void* sdl2 = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
  if (getWindow == nullptr || sdl2 == nullptr) {
    if (sdl2 != nullptr) dlclose(sdl2);
    return;
  }
  void* window = getWindow();
  auto displayIndex = reinterpret_cast<int (*)(void*)>(dlsym(sdl2, "SDL_GetWindowDisplayIndex"));
  auto displayBounds = reinterpret_cast<int (*)(int, Sdl2Rect*)>(dlsym(sdl2, "SDL_GetDisplayBounds"));
  auto setFullScreen = reinterpret_cast<int (*)(void*, Uint32)>(dlsym(sdl2, "SDL_SetWindowFullscreen"));
  auto setSize = reinterpret_cast<void (*)(void*, int, int)>(dlsym(sdl2, "SDL_SetWindowSize"));
  auto setPosition = reinterpret_cast<void (*)(void*, int, int)>(dlsym(sdl2, "SDL_SetWindowPosition"));
  Sdl2Rect bounds;
  if (window != nullptr && displayIndex && displayBounds && setFullScreen && setSize && setPosition &&
      displayBounds(displayIndex(window), &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
    setFullScreen(window, 0);
    setSize(window, bounds.w, bounds.h);
    setPosition(window, bounds.x, bounds.y);
  }
  dlclose(sdl2);
}

void coverDisplayWithoutWindowManager() {
  if (dlsym(RTLD_DEFAULT, "SDL12COMPAT_GetWindow") == nullptr) return;  // SDL 1.2 itself sets its own mode
  if (!windowManagerMakesFullScreen()) coverDisplayWithWindow();
}
