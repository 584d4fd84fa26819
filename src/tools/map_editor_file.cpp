#include "tools/map_editor_file.h"

#include <cstdio>

#include "field/terrain_map.h"

const char* const NEW_MAP_FILE = "newMap.txt";

namespace {

enum { BLANK_MAP_COLUMNS = 50, BLANK_MAP_ROWS = 16 };

int32_t withinArrays(int32_t size, int32_t limit) { return size < 0 ? 0 : size > limit ? limit : size; }

void makeBlankMap() {
  mapWidth = BLANK_MAP_COLUMNS;
  mapHeight = BLANK_MAP_ROWS;
  for (int32_t row = 0; row < BLANK_MAP_ROWS; ++row) {
    for (int32_t column = 0; column < BLANK_MAP_COLUMNS; ++column) {
      mapLayerA[row][column] = 0;
      mapLayerB[row][column] = 0;
      mapLayerC[row][column] = 0;
    }
  }
}

// Codes below 100 are widened to three places by their signed value (7 is "007", -5 "00-5").
void writeMapCode(std::FILE* file, int32_t code) {
  if (code < 10) std::fprintf(file, "00%d,", int(code));
  else if (code < 100) std::fprintf(file, "0%d,", int(code));
  else std::fprintf(file, "%d,", int(code));
}

void writeMapText(std::FILE* file) {
  int32_t columns = withinArrays(mapWidth, MAP_MAX_COLS);
  int32_t rows = withinArrays(mapHeight, MAP_MAX_ROWS);
  std::fprintf(file, "MAP SIZE,%d,%d,\n\n", int(columns), int(rows));
  if (columns == 0 || rows == 0) return;
  const struct {
    const char* tag;
    int32_t (*cells)[MAP_MAX_COLS];
  } layers[] = {{"lyrA", mapLayerA}, {"lyrB", mapLayerB}, {"lyrC", mapLayerC}};
  for (const auto& layer : layers) {
    for (int32_t row = 0; row < rows; ++row) {
      std::fprintf(file, "%s\t,", layer.tag);
      for (int32_t column = 0; column < columns; ++column) writeMapCode(file, layer.cells[row][column]);
      std::fputc('\n', file);
    }
    std::fputc('\n', file);
  }
}

}  // namespace

bool saveMapFile(const char* path) {
  char temporary[4096];
  if (std::snprintf(temporary, sizeof temporary, "%s.tmp", path) >= int(sizeof temporary)) {
    std::printf("MAP SAVE FAILED: %s\n", path);
    return false;
  }
  std::FILE* file = std::fopen(temporary, "w");
  if (file == nullptr) {
    std::printf("MAP SAVE FAILED: %s\n", path);
    return false;
  }
  writeMapText(file);
  bool written = !std::ferror(file);
  written = std::fclose(file) == 0 && written;
  if (!written || std::rename(temporary, path) != 0) {
    std::remove(temporary);
    std::printf("MAP SAVE FAILED: %s\n", path);
    return false;
  }
  return true;
}

void handleEditorMapFile(int operation) {
  switch (operation) {
    case EDITOR_MAP_BLANK: makeBlankMap(); break;
    case EDITOR_MAP_SAVE: saveMapFile(NEW_MAP_FILE); break;
    case EDITOR_MAP_READ:
      // The editor's area letter names the default map; without it the editor starts blank.
      if (!readMapFile()) makeBlankMap();
      break;
    default: break;
  }
}
