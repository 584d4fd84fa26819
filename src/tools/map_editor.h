// The three-layer terrain map editor.
#pragma once

void runMapEditorScreen();
