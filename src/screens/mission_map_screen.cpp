#include "screens/mission_map_screen.h"

void runMissionMapScreen() {}
