#include "screens/result_screen.h"

void runResultScreen() {}
