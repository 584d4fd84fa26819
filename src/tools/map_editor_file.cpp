#include "tools/map_editor_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "field/terrain_map.h"

const char* const NEW_MAP_FILE = "newMap.txt";

namespace {

enum { BLANK_MAP_COLUMNS = 50, BLANK_MAP_ROWS = 16 };
// A save tries this many names before it gives up: only a folder filled on purpose runs out.
enum { TEMPORARY_LETTERS = 6, TEMPORARY_TRIES = 100 };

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

bool saveFailed(const char* path, int error) {
  std::printf("MAP SAVE FAILED: %s (%s)\n", path, std::strerror(error));
  return false;
}

// Creates the temporary afresh under a name no file has: an existing file or link of that name is
// never opened, followed, emptied or removed.
int createTemporary(const char* path, char* name, int size) {
  for (int attempt = 0; attempt < TEMPORARY_TRIES; ++attempt) {
    mapSaveTemporaryName(path, mapSaveNameDraw(), name, size);
    if (name[0] == '\0') {
      errno = ENAMETOOLONG;
      return -1;
    }
    int descriptor = open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

uint32_t (*mapSaveNameDraw)() = randomMapSaveNameDraw;

uint32_t randomMapSaveNameDraw() {
  uint32_t draw = 0;
  if (getrandom(&draw, sizeof draw, GRND_NONBLOCK) == ssize_t(sizeof draw)) return draw;
  // Without the kernel's randomness the names still differ from run to run and try to try.
  static uint32_t tries = 0;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return uint32_t(getpid()) * 2654435761u ^ uint32_t(now.tv_nsec) ^ ++tries * 40503u;
}

void mapSaveTemporaryName(const char* path, uint32_t draw, char* name, int size) {
  static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  char suffix[TEMPORARY_LETTERS + 1];
  for (int i = 0; i < TEMPORARY_LETTERS; ++i, draw /= 62) suffix[i] = letters[draw % 62];
  suffix[TEMPORARY_LETTERS] = '\0';
  if (std::snprintf(name, size_t(size), "%s.%s", path, suffix) >= size) name[0] = '\0';
}

bool saveMapFile(const char* path) {
  char temporary[4096];
  int descriptor = createTemporary(path, temporary, int(sizeof temporary));
  if (descriptor < 0) return saveFailed(path, errno);
  std::FILE* file = fdopen(descriptor, "w");
  if (file == nullptr) {
    int error = errno;
    close(descriptor);
    unlink(temporary);
    return saveFailed(path, error);
  }
  errno = 0;
  writeMapText(file);
  // Whole on the disk before it takes the map's name, so a crash leaves the old map or the new.
  bool written = std::fflush(file) == 0 && !std::ferror(file) && fsync(descriptor) == 0;
  written = std::fclose(file) == 0 && written;
  written = written && std::rename(temporary, path) == 0;
  if (!written) {
    int error = errno != 0 ? errno : EIO;
    unlink(temporary);
    return saveFailed(path, error);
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
