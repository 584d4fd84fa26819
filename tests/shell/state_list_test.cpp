#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>

#include "bosses/kame.h"
#include "bosses/su.h"
#include "bosses/zyama.h"
#include "enemies/enemy_images.h"
#include "enemies/small_enemies.h"
#include "harness/harness.h"
#include "harness/state_places.h"
#include "player/pickups.h"
#include "player/player_state.h"
#include "shell/image_bank.h"
#include "shell/state_list.h"

namespace {

// The writable data objects of the core library, from its symbol table: the globals by name, what
// a file keeps to itself by its file and demangled name.
struct CoreObjects {
  std::map<std::string, std::string> globals;  // name -> object file
  std::set<std::pair<std::string, std::string>> fileOwn;
};

bool writableSection(const std::string& section) {
  static const std::regex writable(R"(^\.(bss|data|tbss|tdata)(\..*)?$)");
  return std::regex_match(section, writable) && section.rfind(".data.rel.ro", 0) != 0;
}

// What the compiler and the sanitizers add beside the game's own objects.
bool madeByTheTools(const std::string& name) {
  for (const char* prefix : {"__odr_asan", "__asan", "__ubsan", "__sancov", "guard variable", "."})
    if (name.rfind(prefix, 0) == 0) return true;
  return false;
}

CoreObjects readCoreObjects() {
  CoreObjects core;
  const std::string command = std::string(VELMORANTH_OBJDUMP) + " -t -C '" VELMORANTH_CORE_LIBRARY "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return core;
  static const std::regex member(R"(^(\S+)\.o:\s+file format)");
  static const std::regex object(R"(^[0-9a-f]+ (.).{5}O (\S+)\s+[0-9a-f]+ (.*)$)");
  std::string file;
  char line[4096];
  while (std::fgets(line, sizeof line, pipe)) {
    std::string text = line;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    std::smatch m;
    if (std::regex_search(text, m, member)) {
      file = m[1];
    } else if (std::regex_match(text, m, object) && writableSection(m[2]) && !madeByTheTools(m[3])) {
      if (m[1] == "g") core.globals[m[3]] = file;
      else core.fileOwn.insert({file, m[3]});
    }
  }
  pclose(pipe);
  return core;
}

TEST(GameStateList, NamesEveryWritableObjectOfTheCoreAndNothingElse) {
  const CoreObjects core = readCoreObjects();
  ASSERT_FALSE(core.globals.empty()) << "no symbols read from " << VELMORANTH_CORE_LIBRARY;
  std::set<std::string> named;
  for (int i = 0; i < gameStateCount; ++i) {
    EXPECT_TRUE(named.insert(gameState[i].name).second) << gameState[i].name << " is listed twice";
    EXPECT_TRUE(core.globals.count(gameState[i].name)) << gameState[i].name << " is listed but no writable global";
  }
  for (const auto& [name, file] : core.globals)
    EXPECT_TRUE(named.count(name)) << name << " (" << file << ") is writable but not in shell/state_list.cpp";
  std::set<std::pair<std::string, std::string>> kept;
  for (int i = 0; i < fileStateCount; ++i) {
    const std::pair<std::string, std::string> key = {fileState[i].file, fileState[i].name};
    EXPECT_TRUE(kept.insert(key).second) << key.first << ": " << key.second << " is listed twice";
    EXPECT_TRUE(core.fileOwn.count(key)) << key.first << ": " << key.second << " is listed but not kept there";
  }
  for (const auto& key : core.fileOwn)
    EXPECT_TRUE(kept.count(key)) << key.first << ": " << key.second << " is writable but not in shell/state_list.cpp";
}

// The fresh start can put back only what it finds: every file's own entry is in this program.
TEST(GameStateList, EveryEntryHasItsPlaceInTheProgram) {
  for (const FileStateEntry* entry : missingStatePlaces())
    ADD_FAILURE() << entry->file << ": " << entry->name << " not found in the executable's symbol table";
}

// A part is a field of the entry's record: it lies inside the record, and no two overlap.
TEST(GameStateList, EveryPartLiesInItsRecordAndApartFromTheOthers) {
  for (int i = 0; i < gameStateCount; ++i) {
    const StateEntry& e = gameState[i];
    EXPECT_EQ(e.size % e.recordSize, 0u) << e.name;
    for (const StatePart& part : e.parts) {
      EXPECT_LE(part.offset + part.size, e.recordSize) << e.name << "." << part.name;
      for (const StatePart& other : e.parts) {
        const bool apart = part.offset + part.size <= other.offset || other.offset + other.size <= part.offset;
        EXPECT_TRUE(&other == &part || apart) << e.name << ": " << part.name << " overlaps " << other.name;
      }
    }
  }
}

const StatePlace* placeNamed(const char* name) {
  for (const StatePlace& p : statePlaces())
    if (p.file == nullptr && std::strcmp(p.name, name) == 0) return &p;
  return nullptr;
}

// What the list says of single bytes: a part's lifetime in every record, the process's for what
// no part names, the entry's own without parts, and padding told apart from a field.
TEST(GameStateList, EachByteOfAnEntryHasTheLifetimeOfItsPart) {
  const struct {
    const char* entry;
    size_t byte;
    bool meaningful;
    StateLifetime lifetime;
    const char* part;  // nullptr: none
  } cases[] = {
      {"dangoPool", 5 * sizeof(EnemyRecord) + offsetof(EnemyRecord, state), true, STATE_PER_MISSION, "state"},
      {"dangoPool", 5 * sizeof(EnemyRecord) + offsetof(EnemyRecord, hp), true, STATE_PER_PROCESS, nullptr},
      {"kame", offsetof(KameRecord, wreckHits) + 3, true, STATE_PER_RUN, "wreckHits"},
      {"kame", offsetof(KameRecord, state), true, STATE_PER_MISSION, "state"},
      {"energyRates", offsetof(EnergyRates, equipment), true, STATE_PER_RUN, "equipment"},
      {"energyRates", offsetof(EnergyRates, spare) + 12, true, STATE_PER_MISSION, "spare"},
      {"kaizyouKichiOffset", 4, true, STATE_PER_MISSION, nullptr},
      {"pickups", 2 * sizeof(PickupRecord) + offsetof(PickupRecord, y) + sizeof(float), false, STATE_PER_PROCESS,
       nullptr},
      {"pickups", 2 * sizeof(PickupRecord) + offsetof(PickupRecord, y), true, STATE_PER_PROCESS, nullptr},
  };
  for (const auto& c : cases) {
    const StatePlace* place = placeNamed(c.entry);
    ASSERT_NE(place, nullptr) << c.entry;
    const std::vector<ListedByte> bytes = listedBytes(*place);
    ASSERT_LT(c.byte, bytes.size()) << c.entry;
    const ListedByte& b = bytes[c.byte];
    EXPECT_EQ(b.meaningful, c.meaningful) << c.entry << " byte " << c.byte;
    EXPECT_EQ(b.lifetime, c.lifetime) << c.entry << " byte " << c.byte;
    EXPECT_STREQ(b.part != nullptr ? b.part->name : nullptr, c.part) << c.entry << " byte " << c.byte;
  }
}

// A sheet of cells w x h, columns x rows, each cell one colour of its own.
SDL_Surface* cellSheet(int w, int h, int columns, int rows) {
  SDL_Surface* sheet = makeSolidSheet(w * columns, h * rows, 0, 0, 0);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      SDL_Rect cell = {Sint16(c * w), Sint16(r * h), Uint16(w), Uint16(h)};
      SDL_FillRect(sheet, &cell, SDL_MapRGBA(sheet->format, uint8_t(20 + c * 10), uint8_t(60 + r * 90), 200, 255));
    }
  return sheet;
}

// A sprite routine keeps its rectangles from one call to the next, so a frame past its cycle
// shows the cell of its last call. After a fresh start it shows the first cell, as in a new
// process, whatever the last test drew.
TEST(GameStateList, AFreshStartForgetsTheCellsTheSpriteRoutinesKept) {
  const struct {
    const char* name;
    SDL_Surface** sheet;
    int w, h, columns, rows;
    void (*draw)(int frame, float x, float y);
    int drawn, pastTheCycle, first;
    int dx, dy;  // where the cell lands from (x, y)
  } cases[] = {
      {"SU core", &imgEnemyDC0, 10, 10, 8, 1, drawSuCore, 30, 200, 0, 0, 0},
      {"ZYAMA core", &imgEnemyDA0, 48, 24, 11, 2, drawZyamaCore, 70, 200, 0, 12, 12},
      {"DANGO", &imgEnemyA0, 24, 24, 20, 1, drawDangoSprite, 10, 400, 0, 0, 0},
  };
  for (const auto& c : cases) {
    harnessStart();
    replaceSheet(*c.sheet, cellSheet(c.w, c.h, c.columns, c.rows));
    c.draw(c.drawn, 100, 100);
    const uint32_t lastCell = rgbAt(100 + c.dx, 100 + c.dy);
    harnessStop();
    harnessStart();
    replaceSheet(*c.sheet, cellSheet(c.w, c.h, c.columns, c.rows));
    fillScreen(mapRgb(0, 0, 0));
    c.draw(c.pastTheCycle, 100, 100);
    const uint32_t kept = rgbAt(100 + c.dx, 100 + c.dy);
    c.draw(c.first, 100, 100);
    EXPECT_EQ(kept, rgbAt(100 + c.dx, 100 + c.dy)) << c.name;
    EXPECT_NE(kept, lastCell) << c.name;
    harnessStop();
  }
}

}  // namespace
