// Subsystems that are not built yet leave empty routines in their final places. Each of them
// reports its name here, so that the fixed call order of a frame can be watched before the
// real routines exist. A routine that gets its real body drops its report; this file goes
// once the last one has.
#pragma once

// Null in the game; set by whoever wants to watch the calls.
extern void (*placeholderObserver)(const char* name);

inline void tracePlaceholder(const char* name) {
  if (placeholderObserver) placeholderObserver(name);
}
