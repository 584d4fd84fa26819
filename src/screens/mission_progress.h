// The campaign's step inside a mission: the clear and its return to the campaign map, the
// mixed missions' dogfight half, AREA X's last-boss area, the ending stage and the ending text.
#pragma once
#include <cstdint>

enum {
  MISSION_COMPLETE_SHOW_MS = 8000,
  ENDING_STAGE_QUIET_MS = 5000,
  ENDING_TEXT_MS = 30000,
  LAST_BOSS_QUOTA = 15000,
  AREA_X_EVENT_POINTS = 15000,
};

// Called by the in-mission frame once per frame, after the triggers.
void updateMissionProgress();
