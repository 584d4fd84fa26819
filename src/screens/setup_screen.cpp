#include "screens/setup_screen.h"

void runSetupScreen() {}
void runFirstSetupScreen() {}
