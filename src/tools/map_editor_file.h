// The map editor's operations on the map as a whole: a blank map, the save, the read.
#pragma once

#include <cstdint>

// Where the editor saves, in the working directory beside data/.
extern const char* const NEW_MAP_FILE;

enum { EDITOR_MAP_BLANK = 0, EDITOR_MAP_SAVE = 1, EDITOR_MAP_READ = 2 };

// 0 a blank 50 x 16 map, 1 the save to NEW_MAP_FILE, 2 the default map read again (a blank map
// when it can't be read); any other operation does nothing.
void handleEditorMapFile(int operation);
// Writes the three layers in the map file format, whole to a temporary file of its own beside
// `path` that then replaces `path` (a link named `path` is replaced, never written through). A
// save that fails prints one line, leaves `path` as it was and leaves no temporary file behind.
bool saveMapFile(const char* path);

// The draw that names each try at the save's temporary file ("<path>.XXXXXX"); a name that is
// taken is never opened, and the save tries another draw. Tests set their own draws.
extern uint32_t (*mapSaveNameDraw)();
uint32_t randomMapSaveNameDraw();
// The temporary name the save makes from one draw.
void mapSaveTemporaryName(const char* path, uint32_t draw, char* name, int size);
