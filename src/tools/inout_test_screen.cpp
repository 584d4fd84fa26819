#include "tools/inout_test_screen.h"

void runInoutTestScreen() {}
