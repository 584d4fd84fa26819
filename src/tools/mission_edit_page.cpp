#include "tools/mission_edit_page.h"

void runMissionEditScreen() {}
