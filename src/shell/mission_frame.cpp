#include "shell/mission_frame.h"

void runMissionFrame() {}
