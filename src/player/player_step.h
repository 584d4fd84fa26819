// The per-frame step of the craft and everything that hangs on it.
#pragma once

enum { DEATH_TO_TITLE_MS = 8000 };

void updateSuzaku();
// The effects the step draws before the craft (sparks, hits, explosions, smoke) and after it
// (its flash and hit marks, the UFOs' bursts, debris, the energy pop-ups).
void updateEffectsUnderCraft();
void updateEffectsOverCraft();
