/*
 * Reads a text map into three layers of chip codes and three matching grids of terrain classes,
 * placing facilities on the way. readMapFile picks the path from area and mission and hands the
 * open stream to readMapStream, which sorts lines by their first field. A size line has to come
 * before the layer rows, because mapWidth decides how many fields of a row are read. The three
 * layers share one row counter, so an empty line has to separate them.
 */
#include "field/terrain_map.h"

#include <cstring>

#include "enemies/facilities.h"
#include "screens/campaign_state.h"
#include "shell/main_loop.h"
#include "shell/motion.h"

int32_t mapLayerA[MAP_MAX_ROWS][MAP_MAX_COLS];
int32_t mapLayerB[MAP_MAX_ROWS][MAP_MAX_COLS];
int32_t mapLayerC[MAP_MAX_ROWS][MAP_MAX_COLS];
int32_t mapClassA[MAP_MAX_ROWS][MAP_MAX_COLS];
int32_t mapClassB[MAP_MAX_ROWS][MAP_MAX_COLS];
int32_t mapClassC[MAP_MAX_ROWS][MAP_MAX_COLS];
// Zero until a size line is read, and kept from one map to the next unless a new size line
// replaces it.
int32_t mapWidth;
int32_t mapHeight;
PointF mapOrigin;

namespace {

// "Open failure" in Shift-JIS.
const char OPEN_FAILURE_LINE[] = "\x83\x49\x81\x5b\x83\x76\x83\x93\x8e\xb8\x94\x73";

// Both ends belong to the range. Codes in no range, such as 0 or 400, get class 0.
struct ClassRange {
  int32_t first, last, terrainClass;
};
const ClassRange CLASS_RANGES[] = {
    {1, 15, 1},     {16, 30, 2},    {31, 39, 3},    {40, 54, 4},    {55, 69, 5},    {70, 84, 6},
    {85, 93, 7},    {94, 108, 8},   {109, 123, 9},  {124, 138, 10}, {139, 147, 11}, {148, 162, 12},
    {163, 177, 13}, {178, 187, 14}, {188, 196, 15}, {197, 211, 16}, {212, 226, 17}, {227, 241, 18},
    {242, 250, 19}, {251, 265, 20}, {266, 319, 21}, {470, 491, 22},
};

// strtok's splitting at commas without touching the line: a run of commas is one separator
// and leading commas are skipped, so no field is empty. Returns the field's start and sets
// its length, or NULL when the line has no further field.
const char* nextField(const char*& cursor, size_t& length) {
  while (*cursor == ',') ++cursor;
  if (*cursor == '\0') return nullptr;
  const char* start = cursor;
  while (*cursor != ',' && *cursor != '\0') ++cursor;
  // Only a comma or the terminator ends a field, so the last field of a line keeps its line feed:
  // "12\n" has length 3.
  length = size_t(cursor - start);
  return start;
}

// The field is not terminated at its end, so the length is compared first and memcmp stays within
// it.
bool fieldIs(const char* field, size_t length, const char* text) {
  return length == std::strlen(text) && std::memcmp(field, text, length) == 0;
}

// The limit itself is allowed because the value is a count: 250 columns use indexes 0 to 249.
void clampToArrays(int32_t& value, int32_t limit) {
  if (value < 0) value = 0;
  if (value > limit) value = limit;
}

void readLayerRow(const char*& cursor, int32_t (*layer)[MAP_MAX_COLS], int32_t (*classes)[MAP_MAX_COLS],
                  bool facilities, int32_t row) {
  // Fields beyond mapWidth are ignored, and the clamped width keeps the column index inside the
  // arrays.
  for (int32_t column = 0; column < mapWidth; ++column) {
    size_t length;
    const char* field = nextField(cursor, length);
    if (field == nullptr) return;  // a short row keeps what the missing cells held
    int32_t code = parseMapInt(field);
    // classifyMapChip overwrites its argument, so it works on a copy and the layer keeps the
    // original code.
    int32_t terrainClass = code;
    classifyMapChip(&terrainClass);
    layer[row][column] = code;
    classes[row][column] = terrainClass;
    if (facilities) registerMapFacility(code, column, row);
  }
}

}  // namespace

void classifyMapChip(int32_t* code) {
  int32_t value = *code;
  for (const ClassRange& range : CLASS_RANGES) {
    // The ranges do not overlap, so the first match is the only one: 45 lies in 40 to 54 and
    // becomes 4.
    if (value >= range.first && value <= range.last) {
      *code = range.terrainClass;
      return;
    }
  }
  *code = 0;
}

// Reading stops at the first character that is no digit, so the comma after a field is enough to
// end it. A field without digits gives 0, including one that holds just the line feed.
int32_t parseMapInt(const char* field) {
  while (*field == ' ' || (*field >= '\t' && *field <= '\r')) ++field;
  bool negative = false;
  // Tests the sign and steps past it in one go. Only one sign is taken: "+-5" gives 0.
  if (*field == '+' || *field == '-') negative = *field++ == '-';
  int64_t value = 0;
  for (; *field >= '0' && *field <= '9'; ++field) {
    value = value * 10 + (*field - '0');
    // Held at 2147483648, one above INT32_MAX, so the next multiplication by ten stays far inside
    // 64 bits however many digits follow.
    if (value > int64_t(INT32_MAX) + 1) value = int64_t(INT32_MAX) + 1;  // saturates
  }
  // "-2147483648" arrives here as 2147483648 and gives INT32_MIN exactly, as does any lower
  // number.
  if (negative) return value > int64_t(INT32_MAX) ? INT32_MIN : int32_t(-value);
  return value > INT32_MAX ? INT32_MAX : int32_t(value);
}

// Codes 470 to 483 pass 0 as the first argument and 492 to 505 pass 1. Within a group, codes five
// apart call the same placer, so 470, 475 and 480 are alike here. Code 489 goes with 474, not with
// its neighbours 485 to 488.
void registerMapFacility(int32_t code, int32_t column, int32_t row) {
  // clang-format off
  switch (code) {
    case 470: case 475: case 480: placeShireitou(0, column, row); break;
    case 471: case 476: case 481: placeKouzyou(0, column, row); break;
    case 472: case 477: case 482: placeKuukou(0, column, row); break;
    case 473: case 478: case 483: placeMinato(0, column, row); break;
    case 474: case 479: case 484: case 489: placeSouko(column, row); break;
    case 485: case 486: case 487: case 488: placeIseki(column, row); break;
    case 513: placeGohreath(column, row); break;
    case 492: case 497: case 502: placeShireitou(1, column, row); break;
    case 493: case 498: case 503: placeKouzyou(1, column, row); break;
    case 494: case 499: case 504: placeKuukou(1, column, row); break;
    case 495: case 500: case 505: placeMinato(1, column, row); break;
    default: break;
  }
  // clang-format on
}

const char* mapFilePath(uint8_t area, uint8_t number) {
  // One buffer serves every call, so a returned path holds only until the next call that formats
  // one.
  static char path[32];
  switch (area) {
    case 'A':
      // Number 255 also lands here, since the number is unsigned.
      if (number > 11) return "data/mapStart.dat";
      break;
    case 'B':
    case 'C':
      if (number > 11) return nullptr;
      break;
    case 'D':
      if (number > 5) return nullptr;
      break;
    case 'E': return "data/mapE.dat";
    case 'F': return "data/mapF.dat";
    default: return "data/map_defult.dat";
  }
  // Area 'B' with number 7 gives "data/mapB07.dat".
  std::snprintf(path, sizeof path, "data/map%c%02d.dat", char(area), int(number));
  return path;
}

void readMapStream(std::FILE* file) {
  // One more than the longest line, for fgets's terminator.
  char line[MAP_LINE_MAX + 1];
  // Counts the rows of the current layer; without a reset the next layer would continue below the
  // previous one.
  int32_t row = 0;
  while (std::fgets(line, sizeof line, file) != nullptr) {
    size_t end = std::strlen(line);
    // A carriage return before the line feed (or at the very end) is part of the line end.
    if (end >= 2 && line[end - 2] == '\r' && line[end - 1] == '\n') {
      line[end - 2] = '\n';
      line[end - 1] = '\0';
    } else if (end >= 1 && line[end - 1] == '\r') {
      // The text and its CR filled the buffer: the LF still waiting ends this same line, it
      // is no empty line of its own.
      int next = std::fgetc(file);
      if (next == '\n') line[end - 1] = '\n';
      else {
        if (next != EOF) std::ungetc(next, file);
        line[end - 1] = '\0';
      }
    }
    const char* cursor = line;
    size_t length;
    const char* first = nextField(cursor, length);
    // A line of nothing but commas, or one left empty after its CR was cut, ends the reading.
    if (first == nullptr) return;
    if (fieldIs(first, length, "\n")) {
      row = 0;
    } else if (fieldIs(first, length, "MAP SIZE")) {
      row = 0;
      const char* field = nextField(cursor, length);
      // A size line without numbers keeps the old size. One with a width alone changes the width
      // and keeps the old height.
      if (field == nullptr) continue;
      mapWidth = parseMapInt(field);
      clampToArrays(mapWidth, MAP_MAX_COLS);
      field = nextField(cursor, length);
      if (field == nullptr) continue;
      mapHeight = parseMapInt(field);
      // The height does not limit the reading: rows below it are still stored, up to MAP_MAX_ROWS.
      clampToArrays(mapHeight, MAP_MAX_ROWS);
    } else if (fieldIs(first, length, "lyrA\t") || fieldIs(first, length, "lyrB\t") ||
               fieldIs(first, length, "lyrC\t")) {
      // Rows past the arrays are skipped.
      if (row >= MAP_MAX_ROWS) continue;
      // The cursor already stands behind the layer's name, so the row reader starts at the first
      // cell. Only layer C places facilities.
      if (first[3] == 'A') readLayerRow(cursor, mapLayerA, mapClassA, false, row);
      if (first[3] == 'B') readLayerRow(cursor, mapLayerB, mapClassB, false, row);
      if (first[3] == 'C') readLayerRow(cursor, mapLayerC, mapClassC, true, row);
      ++row;
    } else {
      // An unknown first field ends the reading for good. The tab belongs to a layer's name, so
      // "lyrA" without it ends up here too.
      return;
    }
  }
}

bool readMapFile() {
  // The other areas keep the origin they had.
  if (areaLetter >= 'A' && areaLetter <= 'D') resetMapOrigin();
  const char* path = mapFilePath(areaLetter, missionNumber);
  // A pair without a map takes the same failure branch as a file that does not open.
  std::FILE* file = path != nullptr ? std::fopen(path, "r") : nullptr;
  if (file == nullptr) {
    std::printf("%s\n", OPEN_FAILURE_LINE);
    return false;
  }
  readMapStream(file);
  std::fclose(file);
  return true;
}

void loadMapFile() {
  if (!readMapFile()) reportSdlError();
}
