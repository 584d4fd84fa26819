// The per-frame step of the craft and everything that hangs on it.
#pragma once

enum { DEATH_TO_TITLE_MS = 8000 };

void updateSuzaku();
