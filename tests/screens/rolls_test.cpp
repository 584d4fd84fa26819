// The campaign's roll at both ends of its range: which ruin of a survey frees the KODAIZIN.
#include <vector>

#include "support/campaign_fixture.h"
#include "support/roll_ends.h"

namespace {

using ScreenRolls = CampaignTest;

// clang-format off
const std::vector<RollEnds> screenRolls = {
    {"the ruin that frees the KODAIZIN, drawn at a mission 0's launch: rand() % 16", {}, 16, 0, 15,
     [] { setMissionParameters(); return kodaizinIsekiIndex; }},
};
// clang-format on

TEST_F(ScreenRolls, EachRollGivesItsRuleAtBothEndsOfItsRange) {
  expectRollEnds(screenRolls, [] {
    areaLetter = 'C';
    missionNumber = 0;
    kodaizinIsekiIndex = -1;
  });
}

}  // namespace
