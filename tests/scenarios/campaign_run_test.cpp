// A whole run played headless from the program's start on the virtual clock: the start-up, the
// title's START, the first setup screen's own launch, then every stop of the campaign route
// chosen on the campaign map and flown by its leg's scripted pilot, AREA X and the last boss, the
// result screen and the cast roll back to the title. Each run is played in a child process, so
// that it starts from the program's own first state.
//
// What it proves: the game plays the whole route as the stored record says (each stop's frames,
// kills, damage and last screen, the result screen's totals and rank), so a change of behaviour
// anywhere along the route shows even when it would play the same twice; the same calendar
// second and script give the same run screen for screen; another second, another first mission;
// the result screen books every mission. The pilots are helped (see pilots/pilot_helps.h): each
// stop's helps are printed and stored with its record, so the route is not proved winnable
// unhelped, and a change in how much help a leg needs shows too.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "enemies/facilities.h"
#include "harness/harness.h"
#include "pilots/campaign_route.h"
#include "pilots/pilot_helps.h"
#include "pilots/route_legs.h"
#include "player/player_state.h"
#include "screens/campaign_state.h"
#include "screens/result_screen.h"
#include "shell/frame_pacer.h"
#include "shell/game_state.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "support/hud_text.h"

namespace {

// What a mission leaves for the totals, read as it ends, before the map or the result screen
// books it.
struct MissionReading {
  uint8_t area;
  uint8_t number;
  bool won;
  uint32_t frames;   // passes on the virtual clock, launch to the end
  uint64_t endHash;  // the last frame of the mission as played
  uint8_t minutes;
  uint8_t seconds;
  int32_t destroyed;
  float damage;
  int32_t gohreath;
  PilotHelps helps;  // what the leg's pilot was given
};

struct RunRecord {
  uint64_t titleHash;
  uint32_t seedAtLaunch;
  MissionReading missions[CAMPAIGN_ROUTE_LENGTH];
  int missionsFlown;
  bool resultShown;
  uint64_t resultHash;
  RunTotals totals;  // as the result screen booked them
  char rankShown[24];
  bool castRollEnded;
  bool titleBack;
  uint32_t seedAtEnd;
  uint32_t virtualMs;
  char screens[96];  // each screen the run entered, in order
};

void noteScreen(RunRecord& r) {
  const size_t n = std::strlen(r.screens);
  if (n + 1 < sizeof r.screens && (n == 0 || r.screens[n - 1] != char(screenState))) r.screens[n] = char(screenState);
}

// Passes with the screens noted, until the condition holds or the guard runs out.
template <typename Condition>
bool passUntil(RunRecord& r, Condition holds, int guard) {
  return runUntil(holds, guard, [&] { noteScreen(r); });
}

// The map's booking of one mission into the totals, as a player would add it up.
void addMission(RunTotals& t, const MissionReading& m) {
  t.seconds = uint8_t(t.seconds + m.seconds);
  if (t.seconds >= 60) t.minutes += 1, t.seconds = uint8_t(t.seconds - 60);
  t.minutes = uint8_t(t.minutes + m.minutes);
  if (t.minutes >= 60) t.hours += 1, t.minutes = uint8_t(t.minutes - 60);
  t.destroyed += m.destroyed;
  t.damage += m.damage;
  t.gohreath = uint8_t(t.gohreath + (m.gohreath & 0xff));
}

// Flies one stop by its leg and reads what the mission leaves.
bool flyStop(RunRecord& r, int stop, LegPilot pilot) {
  MissionReading& m = r.missions[r.missionsFlown++];
  m.area = areaLetter;
  m.number = missionNumber;
  const uint32_t launchMs = nowMs;
  m.won = pilot(routeLegFor(stop).budget);
  noteScreen(r);
  m.endHash = screenHash();
  m.frames = (nowMs - launchMs) / FRAME_PERIOD_MS;
  m.minutes = missionClock.minutes;
  m.seconds = missionClock.seconds;
  m.destroyed = destroyedCount;
  m.damage = missionDamage;
  m.gohreath = missionGohreathDestroyed;
  m.helps = pilotHelps;
  std::fprintf(stderr, "  stop %2d %c%d: %s in %u frames, %s\n", stop, campaignRoute[stop].area,
               campaignRoute[stop].number, m.won ? "won" : "lost", m.frames, describePilotHelps().c_str());
  return m.won;
}

// On the result screen: its first frame hashed, then the texts drawn on coded faces so that the
// rank line can be read once it has settled, with the totals as the screen booked them; the roll is
// watched to its end, and the cancel key brings back the title.
void watchResultScreen(RunRecord& r) {
  r.resultShown = true;
  r.resultHash = screenHash();
  useCodedFaces();
  passUntil(r, [] { return resultPhase != 'A' && nowMs - resultStartTime > RESULT_MENU_FROM_MS + 1000; }, 1500);
  r.totals = runTotals;
  std::string rank = textAt(FACE_A6, 24, 84, 7);
  rank.erase(rank.find_last_not_of(' ') + 1);
  std::snprintf(r.rankShown, sizeof r.rankShown, "%s", rank.c_str());
  r.castRollEnded = passUntil(r, [] { return castRollPosition.y <= -3262; }, 12000);
  tapKey(SDLK_z);
  noteScreen(r);
  r.titleBack = passUntil(r, [] { return screenState == SCREEN_TITLE; }, 60);
}

// The script: START on the title, the first mission from the first setup screen, then each
// stop of the route chosen on the campaign map, as far as `stops` goes; AREA X ends on the result
// screen and the cast roll.
RunRecord playRun(std::time_t calendar, int stops) {
  RunRecord r = {};
  harnessStartUpGame();
  headless.calendarTime = calendar;
  for (int i = 0; i < 40; ++i) runPasses(1), noteScreen(r);
  r.titleHash = screenHash();
  setKey(SDLK_a, true);
  runPasses(1), noteScreen(r);
  setKey(SDLK_a, false);
  passUntil(r, [] { return screenState == SCREEN_MISSION; }, 400);
  r.seedAtLaunch = gameRandSeed();
  for (int stop = 0; stop < stops; ++stop) {
    const LegPilot pilot = routeLegFor(stop).fly;
    if (stop > 0 && !chooseAndLaunch(campaignRoute[stop].area, campaignRoute[stop].number)) break;
    noteScreen(r);
    if (!flyStop(r, stop, pilot)) break;
  }
  if (screenState == SCREEN_RESULT) watchResultScreen(r);
  r.seedAtEnd = gameRandSeed();
  r.virtualMs = nowMs;
  releaseAllKeys();
  harnessStop();
  return r;
}

// The record of a run, one line a field: what the game did ("record:") and, after each stop,
// what its pilot was given ("help:").
std::vector<std::string> recordLines(const RunRecord& r) {
  std::vector<std::string> lines;
  char line[256];
  std::snprintf(line, sizeof line, "record: title %016llx seed %08x screens %s", (unsigned long long)r.titleHash,
                r.seedAtLaunch, r.screens);
  lines.push_back(line);
  for (int i = 0; i < r.missionsFlown; ++i) {
    const MissionReading& m = r.missions[i];
    std::snprintf(line, sizeof line,
                  "record: stop %2d %c%d %s frames %u kills %d damage %.3f gohreath %d clock %u:%02u end %016llx", i,
                  m.area, m.number, m.won ? "won" : "lost", m.frames, m.destroyed, double(m.damage), m.gohreath,
                  m.minutes, m.seconds, (unsigned long long)m.endHash);
    lines.push_back(line);
    std::snprintf(line, sizeof line, "help: stop %2d %c%d energy given %.3f shots carried %d bombs carried %d", i,
                  m.area, m.number, m.helps.energyGiven, m.helps.shotsCarried, m.helps.bombsCarried);
    lines.push_back(line);
  }
  std::snprintf(line, sizeof line, "record: result %016llx rank %s destroyed %d damage %.3f seed %08x virtual %u",
                (unsigned long long)r.resultHash, r.rankShown, r.totals.destroyed, double(r.totals.damage), r.seedAtEnd,
                r.virtualMs);
  lines.push_back(line);
  return lines;
}

// The stored record the run is held to.
const char* const STORED_RECORD = VELMORANTH_TEST_FIXTURES "/campaign_run.record";

std::vector<std::string> readStoredRecord() {
  std::vector<std::string> lines;
  std::ifstream in(STORED_RECORD);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// The first line where the run and the stored record part, with how to store the new record
// when the change of behaviour is meant; empty when they agree.
std::string recordMismatch(const std::vector<std::string>& played, const std::vector<std::string>& stored) {
  size_t i = 0;
  while (i < played.size() && i < stored.size() && played[i] == stored[i]) ++i;
  if (i == played.size() && i == stored.size()) return "";
  std::string why =
      "the run differs from the stored record " + std::string(STORED_RECORD) + " at line " + std::to_string(i + 1) +
      "\n  stored: " + (i < stored.size() ? stored[i] : "(nothing)") +
      "\n  played: " + (i < played.size() ? played[i] : "(nothing)") +
      "\nIf the change of behaviour is meant, store the new record (from the build folder):\n"
      "  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy tests/velmoranth_tests --gtest_filter='CampaignRun.*' "
      "2>/dev/null | grep -E '^(record|help):' > " +
      STORED_RECORD + "\nand say in the commit what changed.";
  return why;
}

// A run played in a child process; collect() hands back its record.
struct ChildRun {
  pid_t pid = -1;
  int fd = -1;
  void start(std::time_t calendar, int stops) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid = fork();
    if (pid == 0) {
      close(fds[0]);
      const RunRecord r = playRun(calendar, stops);
      const ssize_t written = write(fds[1], &r, sizeof r);
      _exit(written == ssize_t(sizeof r) ? 0 : 1);
    }
    close(fds[1]);
    fd = fds[0];
  }
  bool collect(RunRecord* out) {
    if (pid < 0) return false;
    size_t got = 0;
    while (got < sizeof *out) {
      const ssize_t n = read(fd, reinterpret_cast<char*>(out) + got, sizeof *out - got);
      if (n <= 0) break;
      got += size_t(n);
    }
    close(fd);
    int status = 0;
    waitpid(pid, &status, 0);
    return got == sizeof *out && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
};

TEST(CampaignRun, AWholeRunPlaysAsTheStoredRecordSaysAndTheSameTwice) {
  const auto wallStart = std::chrono::steady_clock::now();
  // Both runs of the same second are under way before either is waited for; a third, shorter
  // run with another second plays beside them.
  ChildRun first, second, other;
  first.start(1700000000, CAMPAIGN_ROUTE_LENGTH);
  second.start(1700000000, CAMPAIGN_ROUTE_LENGTH);
  other.start(1700000001, 1);
  RunRecord a = {}, b = {}, c = {};
  ASSERT_TRUE(first.collect(&a));
  ASSERT_TRUE(second.collect(&b));
  ASSERT_TRUE(other.collect(&c));
  const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  std::printf("whole run: %d missions, %u frames on the virtual clock, %.1f s of real time for the three runs\n",
              a.missionsFlown, a.virtualMs / FRAME_PERIOD_MS, wallSeconds);

  const std::vector<std::string> played = recordLines(a);
  for (const std::string& line : played) std::printf("%s\n", line.c_str());

  // The run as stored: a behaviour change that alters both runs alike still shows here.
  const std::string mismatch = recordMismatch(played, readStoredRecord());
  EXPECT_TRUE(mismatch.empty()) << mismatch;

  // Title, the first setup screen, the first mission; then the route in its order, each won.
  EXPECT_EQ(std::string(a.screens).substr(0, 3), "AHE");
  ASSERT_EQ(a.missionsFlown, CAMPAIGN_ROUTE_LENGTH);
  for (int i = 0; i < a.missionsFlown; ++i) {
    EXPECT_EQ(a.missions[i].area, campaignRoute[i].area) << i;
    EXPECT_EQ(a.missions[i].number, campaignRoute[i].number) << i;
    EXPECT_TRUE(a.missions[i].won) << "stop " << i;
  }
  // The same second and script: the same run, screen for screen.
  EXPECT_EQ(a.titleHash, b.titleHash);
  EXPECT_EQ(a.seedAtLaunch, b.seedAtLaunch);
  EXPECT_STREQ(a.screens, b.screens);
  ASSERT_EQ(a.missionsFlown, b.missionsFlown);
  for (int i = 0; i < a.missionsFlown; ++i) {
    EXPECT_EQ(a.missions[i].endHash, b.missions[i].endHash) << "stop " << i;
    EXPECT_EQ(a.missions[i].frames, b.missions[i].frames) << "stop " << i;
    EXPECT_EQ(a.missions[i].destroyed, b.missions[i].destroyed) << "stop " << i;
    EXPECT_EQ(a.missions[i].damage, b.missions[i].damage) << "stop " << i;
  }
  EXPECT_EQ(a.resultShown, b.resultShown);
  EXPECT_EQ(a.resultHash, b.resultHash);
  EXPECT_EQ(std::memcmp(&a.totals, &b.totals, sizeof a.totals), 0);
  EXPECT_STREQ(a.rankShown, b.rankShown);
  EXPECT_EQ(a.seedAtEnd, b.seedAtEnd);
  EXPECT_EQ(a.virtualMs, b.virtualMs);

  // The calendar second seeds the run: another second, another first mission.
  EXPECT_EQ(a.titleHash, c.titleHash);  // nothing random before the launch
  EXPECT_NE(a.seedAtLaunch, c.seedAtLaunch);
  ASSERT_EQ(c.missionsFlown, 1);
  EXPECT_TRUE(c.missions[0].won);
  EXPECT_NE(a.missions[0].endHash, c.missions[0].endHash);

  // The end: the result screen books every mission's time, kills, damage and GOHREATH, shows the
  // rank the table gives for the damage, and the cast roll runs out into the title.
  ASSERT_TRUE(a.resultShown);
  RunTotals expected = {};
  for (int i = 0; i < a.missionsFlown; ++i) addMission(expected, a.missions[i]);
  EXPECT_EQ(a.totals.hours, expected.hours);
  EXPECT_EQ(a.totals.minutes, expected.minutes);
  EXPECT_EQ(a.totals.seconds, expected.seconds);
  EXPECT_EQ(a.totals.destroyed, expected.destroyed);
  EXPECT_EQ(a.totals.damage, expected.damage);
  EXPECT_EQ(a.totals.gohreath, expected.gohreath);
  EXPECT_STREQ(a.rankShown, rankForDamage(a.totals.damage).rank);
  EXPECT_TRUE(a.castRollEnded);
  EXPECT_TRUE(a.titleBack);
}

}  // namespace
