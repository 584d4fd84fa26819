// Where each entry of the game's state list lives in this process, and the bytes it held when
// the program started (taken before any test runs).
#pragma once
#include <cstddef>
#include <vector>

#include "shell/state_list.h"

struct StatePlace {
  const char* name;
  const char* file;  // the owning source file of what a file keeps to itself, else nullptr
  unsigned char* at;
  size_t size;
  StateLifetime lifetime;  // for an entry with parts, the shortest-lived part's
  std::vector<unsigned char> programStart;
  const StateEntry* entry;  // its line of gameState; nullptr for what a file keeps to itself
};

// What the list says of one byte of a place: the lifetime of the part it falls in, or of the
// whole entry.
struct ListedByte {
  bool meaningful;  // false for the padding of the entry's type
  StateLifetime lifetime;
  const StatePart* part;  // nullptr without parts, or for a byte no part names (of a map's entry, the map's)
};
std::vector<ListedByte> listedBytes(const StatePlace& place);

// Every entry of the list: the named globals by their address, the file's own ones found by
// name in the executable's symbol table. An entry the table lacks is left out and named in
// missingStatePlaces().
const std::vector<StatePlace>& statePlaces();
const std::vector<const FileStateEntry*>& missingStatePlaces();
