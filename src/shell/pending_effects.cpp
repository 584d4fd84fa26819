/*
 * Announces the reset by name; no pool is touched here.
 */
#include "shell/pending_effects.h"

#include "shell/placeholder_trace.h"

void resetEffectPools() { tracePlaceholder("resetEffectPools"); }
