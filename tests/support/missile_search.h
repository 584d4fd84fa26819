// The enemy missiles in flight as the pilots look for them.
#pragma once

// The nearest enemy missile in flight to the craft, nearer than the given distance: its centre
// and, when asked, its distance; false when there is none.
bool nearestMissile(float within, float* x, float* y, float* distance = nullptr);
