// The terrain map: three layers of 24-pixel chips read from a text file, their terrain
// classes for the small map, and the map's screen origin.
#pragma once
#include <cstdint>
#include <cstdio>

#include "shell/coordinates.h"

enum { MAP_MAX_ROWS = 160, MAP_MAX_COLS = 250, MAP_CHIP_SIZE = 24 };
// A line holds at most this many characters, its line feed included.
enum { MAP_LINE_MAX = 1023 };
enum { MAP_CLASS_FACILITY = 22 };

extern int32_t mapLayerA[MAP_MAX_ROWS][MAP_MAX_COLS];
extern int32_t mapLayerB[MAP_MAX_ROWS][MAP_MAX_COLS];
extern int32_t mapLayerC[MAP_MAX_ROWS][MAP_MAX_COLS];
extern int32_t mapClassA[MAP_MAX_ROWS][MAP_MAX_COLS];
extern int32_t mapClassB[MAP_MAX_ROWS][MAP_MAX_COLS];
extern int32_t mapClassC[MAP_MAX_ROWS][MAP_MAX_COLS];
extern int32_t mapWidth;
extern int32_t mapHeight;
extern PointF mapOrigin;  // screen position of the top-left corner of chip (0, 0)

// Reads the map of the current areaLetter and missionNumber. A file that cannot be opened
// prints the failure line and ends the program through reportSdlError.
void loadMapFile();
// The same read that leaves the ending to the caller: a file that cannot be opened prints the
// failure line and gives false, the map untouched.
bool readMapFile();
// The file of an area and mission ("data/mapA01.dat"), or NULL when the pair names none.
const char* mapFilePath(uint8_t area, uint8_t number);
// Reads map lines from an open stream until its end or a line that ends the reading.
void readMapStream(std::FILE* file);

// Replaces a chip code by its terrain class, in place.
void classifyMapChip(int32_t* code);
// A field's number as atoi reads it, saturating instead of overflowing.
int32_t parseMapInt(const char* field);
// The facility placer a layer C chip calls, if any.
void registerMapFacility(int32_t code, int32_t column, int32_t row);
