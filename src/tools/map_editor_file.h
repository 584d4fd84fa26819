// The map editor's operations on the map as a whole: a blank map, the save, the read.
#pragma once

// Where the editor saves, in the working directory beside data/.
extern const char* const NEW_MAP_FILE;

enum { EDITOR_MAP_BLANK = 0, EDITOR_MAP_SAVE = 1, EDITOR_MAP_READ = 2 };

// 0 a blank 50 x 16 map, 1 the save to NEW_MAP_FILE, 2 the default map read again (a blank map
// when it can't be read); any other operation does nothing.
void handleEditorMapFile(int operation);
// Writes the three layers in the map file format, whole to a temporary file that then replaces
// the old one. A file that can't be written prints one line and changes nothing.
bool saveMapFile(const char* path);
