/*
 * Pairs each stop of the campaign route with the pilot that flies it and its budget of frames.
 * Stops of one kind point at the same RouteLeg, so a changed budget applies to them all.
 * routeLegFor indexes the table unchecked, so the caller must pass a stop within the route.
 */
#include "pilots/route_legs.h"

#include "pilots/bombing_legs.h"
#include "pilots/last_legs.h"
#include "pilots/sea_air_legs.h"

namespace {

// A leg may take more arguments with their defaults, so each is called through a lambda.
const RouteLeg bombing = {[](int budget) { return flyBombingMission(budget); }, 9000};
const RouteLeg battleship = {[](int budget) { return flyBattleshipMission(budget); }, 15000};
const RouteLeg mixed = {[](int budget) { return flyMixedMission(budget); }, 24000};
const RouteLeg kosame = {[](int budget) { return flyKosameMission(budget); }, 20000};
const RouteLeg ruin = {[](int budget) { return flyRuinMission(budget); }, 24000};
const RouteLeg areaX = {[](int budget) { return flyAreaX(budget); }, 40000};

// The place in this table is the stop number.
const RouteLeg* const routeLegs[] = {&bombing, &battleship, &bombing, &bombing,    &mixed, &bombing, &bombing,
                                     &kosame,  &bombing,    &bombing, &battleship, &ruin,  &areaX};
static_assert(sizeof routeLegs / sizeof routeLegs[0] == CAMPAIGN_ROUTE_LENGTH, "a leg for every stop");

}  // namespace

const RouteLeg& routeLegFor(int stop) { return *routeLegs[stop]; }
