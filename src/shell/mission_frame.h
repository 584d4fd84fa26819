// One frame in a mission, in its fixed order.
#pragma once

void runMissionFrame();
