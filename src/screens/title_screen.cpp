#include "screens/title_screen.h"

void runTitleScreen() {}
