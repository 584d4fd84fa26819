/*
 * Reports the call by name and changes no mission state.
 */
#include "shell/pending_campaign.h"

#include "shell/placeholder_trace.h"

void updateMissionProgress() { tracePlaceholder("updateMissionProgress"); }
