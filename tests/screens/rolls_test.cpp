// The campaign's roll at both ends of its range: which ruin of a survey frees the KODAIZIN.
#include <vector>

#include "support/player_flight.h"
#include "support/roll_ends.h"

namespace {

// What the roll starts from: a new game taken to area C's mission 0, with no ruin drawn yet (-1,
// which no draw gives).
class ScreenRolls : public PlayerFlight {
 protected:
  void chooseForTest() override {
    PlayerFlight::chooseForTest();
    areaLetter = 'C';
    missionNumber = 0;
    kodaizinIsekiIndex = -1;
  }
};

// clang-format off
const std::vector<RollEnds> screenRolls = {
    {"the ruin that frees the KODAIZIN, drawn at a mission 0's launch by rand() % 16: ruin 0 at 0, ruin 15 at 15", {}, 16, {0, 15},
     [] { setMissionParameters(); return kodaizinIsekiIndex; }},
};
// clang-format on

TEST_F(ScreenRolls, EachRollGivesItsRuleAtBothEndsOfItsRange) {
  expectRollEnds(screenRolls, [this] { startCaseAfresh(); });
}

}  // namespace
