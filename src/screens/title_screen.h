// The title screen: START, MISSION EDIT, IN/OUT TEST.
#pragma once

void runTitleScreen();
