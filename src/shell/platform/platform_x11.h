// Full screen on an X server with no window manager. Under the SDL 2 compatibility layer, full
// screen is a desktop-sized window that the window manager is asked to make full screen, with the
// picture scaled to the desktop. With no manager to ask, X leaves the window at the mode's size
// and only a magnified corner of the picture shows. There the game puts the window over the whole
// display itself; the scaling then fills it. Xlib and SDL 2 are the ones the compatibility layer
// has loaded already; nothing here is linked.
#pragma once

typedef unsigned long XId;  // Xlib's Window and Atom

// The few Xlib calls the question needs.
struct XLib {
  void* (*openDisplay)(const char* name);
  int (*closeDisplay)(void* display);
  XId (*internAtom)(void* display, const char* name, int onlyIfExists);
  XId (*defaultRootWindow)(void* display);
  int (*getWindowProperty)(void* display, XId window, XId property, long offset, long length, int remove, XId type,
                           XId* actualType, int* actualFormat, unsigned long* count, unsigned long* bytesAfter,
                           unsigned char** data);
  int (*free)(void* data);
};

// True when a running window manager says it makes windows full screen.
bool xManagerMakesFullScreen(const XLib& x, void* display);

// After a full-screen mode is set on X: when no window manager makes it full screen, the window
// becomes a plain one over its whole display. Does nothing under SDL 1.2 itself.
void coverDisplayWithoutWindowManager();
