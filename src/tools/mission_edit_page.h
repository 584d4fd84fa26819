// The MISSION EDIT placeholder page.
#pragma once

void runMissionEditScreen();
