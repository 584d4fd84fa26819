// Every piece of the game's mutable state, listed once with how long it lives. The resets
// (shell/resets.cpp) put back what lives a mission or a run with the values the game gives;
// the rest is set at the program's start and by play only. The tests hold the list against the
// core library's writable symbols, so a global added without an entry here fails them, and
// their fresh start puts every entry back as the program started it.
#pragma once
#include <cstddef>

enum StateLifetime {
  STATE_PER_MISSION,  // the launch puts it back, whole or in part, or unless it is kept on purpose
  STATE_PER_RUN,      // only a new game puts it back; it carries from one mission to the next
  STATE_PER_PROCESS,  // no reset touches it: start-up, the screens and play set it
};

// A global of the game, by its name.
struct StateEntry {
  const char* name;
  void* at;
  size_t size;
  StateLifetime lifetime;
};
extern const StateEntry gameState[];
extern const int gameStateCount;

// What a source file keeps to itself, at file scope or inside one routine (the sprite
// routines' kept rectangles, caches): its file and its name as the linker shows it demangled.
struct FileStateEntry {
  const char* file;
  const char* name;
  StateLifetime lifetime;
};
extern const FileStateEntry fileState[];
extern const int fileStateCount;
