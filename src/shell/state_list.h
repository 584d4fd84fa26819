// Every piece of the game's mutable state, listed once with how long it lives. The resets
// (shell/resets.cpp) put back what lives a mission or a run with the values the game gives;
// the rest is set at the program's start and by play only. The tests hold the list against the
// core library's writable symbols, so a global added without an entry here fails them, and
// their fresh start puts every entry back as the program started it.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <type_traits>

enum StateLifetime {
  STATE_PER_MISSION,  // the launch sets it, or keeps it only on purpose (a boss beaten for good)
  STATE_PER_RUN,      // only a new game sets it; the launch at most adjusts it, and it carries over
  STATE_PER_PROCESS,  // no reset sets it: start-up, the screens and play do
};

// A field of an entry's record that lives otherwise than the rest; in an array of records it
// holds for every record.
struct StatePart {
  const char* name;
  size_t offset;  // within one record
  size_t size;
  StateLifetime lifetime;
};

// A global of the game, by its name. An entry without parts lives its lifetime whole; one with
// parts lives them part by part, what no part names lives the process, and its lifetime is the
// shortest-lived part's. What the launch reads from the mission's map (a layer, the facilities
// it places) it sets only as far as the map reaches: the rest keeps what it held. Such an entry
// lives a mission, its parts as they say.
struct StateEntry {
  const char* name;
  void* at;
  size_t size;
  StateLifetime lifetime;
  size_t recordSize;  // one element of an array, else the whole entry
  std::initializer_list<StatePart> parts;
  void (*clearPadding)(void* copy);  // zeroes the padding bits of a copy of the entry
  bool fromTheMap;                   // what no part names is the map's, as far as it reaches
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

// For the tests, which tell a field from padding. Where the compiler cannot say (clang), it
// leaves every bit as it was.
template <typename T>
void clearPaddingOf(void* copy) {
#if __has_builtin(__builtin_clear_padding)
  using Record = std::remove_all_extents_t<T>;
  Record* records = static_cast<Record*>(copy);
  for (size_t i = 0; i < sizeof(T) / sizeof(Record); ++i) __builtin_clear_padding(records + i);
#else
  (void)copy;
#endif
}

// What PART gives: the part, typed by the record it was taken from, so that the entry's line can
// hold that record to be its own element.
template <typename Record>
struct RecordPart {
  StatePart part;
  constexpr operator StatePart() const { return part; }
};

// One element of the entry, checking at compile time that every part was taken from it.
template <typename Entry, typename... Records>
constexpr size_t recordSizeOf(RecordPart<Records>...) {
  using Record = std::remove_all_extents_t<Entry>;
  static_assert((std::is_same_v<Records, Record> && ...), "a PART names a record that is not its entry's element type");
  return sizeof(Record);
}

constexpr StateLifetime shortestLifetime(std::initializer_list<StatePart> parts) {
  StateLifetime shortest = STATE_PER_PROCESS;
  for (const StatePart& part : parts)
    if (part.lifetime < shortest) shortest = part.lifetime;
  return shortest;
}

// The list's lines: STATE(global, lifetime), STATE_PARTS(global, PART(Record, field, lifetime), ...)
// and STATE_FROM_MAP(global, parts...).
#define STATE_LINE(name, lifetime, fromTheMap, ...) \
  {#name,                                           \
   &(name),                                         \
   sizeof(name),                                    \
   lifetime,                                        \
   recordSizeOf<decltype(name)>(__VA_ARGS__),       \
   {__VA_ARGS__},                                   \
   clearPaddingOf<decltype(name)>,                  \
   fromTheMap},
#define STATE(name, lifetime) STATE_LINE(name, lifetime, false)
#define STATE_PARTS(name, ...) STATE_LINE(name, shortestLifetime({__VA_ARGS__}), false, __VA_ARGS__)
#define STATE_FROM_MAP(name, ...) STATE_LINE(name, STATE_PER_MISSION, true, __VA_ARGS__)
#define PART(Record, field, lifetime)                                              \
  RecordPart<Record> {                                                             \
    StatePart { #field, offsetof(Record, field), sizeof(Record::field), lifetime } \
  }
