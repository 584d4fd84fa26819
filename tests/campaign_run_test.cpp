// A run played headless from the program's start on the virtual clock: the whole start-up, the
// title's START, the first setup screen's own launch, the first mission and then A1, chosen on
// the campaign map and launched from its setup screen, under a scripted pilot. Each run is
// played in a child process, so that it starts from the program's own first state; the same
// calendar second and the same script must give the same screens.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "campaign_route.h"
#include "harness/harness.h"
#include "player/player_state.h"
#include "screens/campaign_state.h"
#include "screens/menu_input.h"
#include "shell/frame_pacer.h"
#include "shell/game_state.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"

namespace {

enum { RUN_MISSIONS = 2 };

struct RunRecord {
  uint64_t titleHash;
  uint64_t missionHash;
  uint64_t missionEndHash[RUN_MISSIONS];  // the last frame of each mission played out
  int missionsEnded;
  uint32_t seedAtLaunch;
  uint32_t seedAtEnd;
  int32_t remainingPoints;
  int32_t destroyed;
  float energy;
  char screens[16];  // each screen the run entered, in order
};

void noteScreen(RunRecord& r) {
  size_t n = std::strlen(r.screens);
  if (n + 1 < sizeof r.screens && (n == 0 || r.screens[n - 1] != char(screenState))) r.screens[n] = char(screenState);
}

// The pilot of the script: sweeps the craft round in a slow circle and taps fire on every
// eighth frame, until the mission ends or the budget is spent.
void flyMission(RunRecord& r, int budget) {
  for (int frame = 0; frame < budget && screenState == SCREEN_MISSION; ++frame) {
    setKey(SDLK_LEFT, frame % 240 < 60);
    setKey(SDLK_a, frame % 8 == 0);
    uint64_t before = screenHash();
    runPasses(1), noteScreen(r);
    if (screenState != SCREEN_MISSION && r.missionsEnded < RUN_MISSIONS) r.missionEndHash[r.missionsEnded++] = before;
  }
  releaseAllKeys();
}

// The script: START on the title, the first mission, then A1 from the campaign map.
RunRecord playRun(std::time_t calendar) {
  RunRecord r = {};
  harnessStartUpGame();
  headless.calendarTime = calendar;
  for (int i = 0; i < 40; ++i) runPasses(1), noteScreen(r);
  r.titleHash = screenHash();
  setKey(SDLK_a, true);
  runPasses(1), noteScreen(r);
  setKey(SDLK_a, false);
  for (int guard = 0; guard < 400 && screenState != SCREEN_MISSION; ++guard) runPasses(1), noteScreen(r);
  r.seedAtLaunch = gameRandSeed();
  flyMission(r, 1500);
  if (screenState == SCREEN_MISSION_MAP) {
    chooseAndLaunch('A', 1);
    noteScreen(r);
    flyMission(r, 1500);
  }
  r.missionHash = screenHash();
  r.seedAtEnd = gameRandSeed();
  r.remainingPoints = remainingPoints;
  r.destroyed = destroyedCount;
  r.energy = playerEnergy;
  harnessStop();
  return r;
}

// Plays one run in a child process and hands back its record.
bool playRunInChild(std::time_t calendar, RunRecord* out) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    close(fds[0]);
    RunRecord r = playRun(calendar);
    ssize_t written = write(fds[1], &r, sizeof r);
    _exit(written == ssize_t(sizeof r) ? 0 : 1);
  }
  close(fds[1]);
  size_t got = 0;
  while (got < sizeof *out) {
    ssize_t n = read(fds[0], reinterpret_cast<char*>(out) + got, sizeof *out - got);
    if (n <= 0) break;
    got += size_t(n);
  }
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return got == sizeof *out && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(CampaignRun, TheSameCalendarSecondAndScriptPlayTheSameRun) {
  RunRecord first = {}, second = {}, other = {};
  ASSERT_TRUE(playRunInChild(1700000000, &first));
  ASSERT_TRUE(playRunInChild(1700000000, &second));
  ASSERT_TRUE(playRunInChild(1700000001, &other));

  // Title, the first setup screen, the first mission.
  EXPECT_EQ(std::string(first.screens).substr(0, 3), "AHE");
  EXPECT_EQ(first.seedAtLaunch, second.seedAtLaunch);
  EXPECT_EQ(first.titleHash, second.titleHash);
  EXPECT_EQ(first.missionHash, second.missionHash);
  EXPECT_EQ(first.seedAtEnd, second.seedAtEnd);
  EXPECT_EQ(first.remainingPoints, second.remainingPoints);
  EXPECT_EQ(first.destroyed, second.destroyed);
  EXPECT_EQ(first.energy, second.energy);
  EXPECT_STREQ(first.screens, second.screens);
  EXPECT_EQ(first.missionsEnded, second.missionsEnded);
  for (int i = 0; i < first.missionsEnded; ++i) EXPECT_EQ(first.missionEndHash[i], second.missionEndHash[i]) << i;

  // The calendar second seeds the run: another second, another run.
  EXPECT_NE(first.seedAtLaunch, other.seedAtLaunch);
  EXPECT_NE(first.seedAtEnd, other.seedAtEnd);
  EXPECT_EQ(first.titleHash, other.titleHash);  // nothing random before the launch
}

}  // namespace
