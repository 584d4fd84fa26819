// Stand-in for the mission-progress step, which the campaign subsystem is building now.
// Removed when the real one lands.
#pragma once

void updateMissionProgress();
