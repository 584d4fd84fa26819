// Switches of the video mode made by the test screen and the map editor.
#pragma once

// Sets the mode and stores the new screen. When the mode can't be had, the screen in force is
// set again and kept, and the result is false; when even that fails, SDL's error line is
// printed and the program ends, so nothing is ever drawn into a missing screen.
bool setScreenMode(int width, int height, int bpp, bool fullScreen);
