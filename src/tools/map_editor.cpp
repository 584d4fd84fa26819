#include "tools/map_editor.h"

void runMapEditorScreen() {}
