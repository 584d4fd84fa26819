// Which scripted pilot flies each stop of the campaign route, and the frames it may take before
// the run gives the stop up: the whole run and the campaign benchmark fly the same route.
#pragma once
#include "pilots/campaign_route.h"

using LegPilot = bool (*)(int budget);
struct RouteLeg {
  LegPilot fly;
  int budget;
};

// The leg of a stop of campaignRoute (0 to CAMPAIGN_ROUTE_LENGTH - 1).
const RouteLeg& routeLegFor(int stop);
