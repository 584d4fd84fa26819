// The built program started as a player starts it: in a folder of its own, with or without a
// data/ beside it, with the display variables chosen per case. Several runs go at once, so that
// the cases that have to wait wait together.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/scratch_folder.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// What the working folder holds before the run.
enum DataSetup {
  DATA_NONE,          // no data/ at all
  DATA_EMPTY,         // an empty data/
  DATA_STRANGER,      // a data/ with a file the game does not know
  DATA_SINGLE_FONT,   // one of the faces, nothing else
  DATA_SINGLE_VOICE,  // one voice, nothing else
  DATA_COMPLETE,      // the build's data/
};

struct Launch {
  DataSetup data;
  std::vector<std::string> env;  // on top of the caller's, less its display and driver variables
};

struct ProgramRun {
  bool exited = false;  // false: still running when the wait ran out (then it was killed)
  int status = -1;
  double seconds = 0;
  std::string out;                   // what the program wrote to stdout.txt
  std::string terminal;              // what reached the standard error it was started with
  std::vector<std::string> changes;  // what in its folder was made, changed or removed, besides the two files
  fs::path folder;                   // the working folder, as the program sees it
};

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void copyFromBuildData(const fs::path& folder, const char* name) {
  fs::create_directory(folder / "data");
  fs::copy_file(fs::path(VELMORANTH_DATA) / name, folder / "data" / name);
}

void prepare(const fs::path& folder, DataSetup data) {
  switch (data) {
    case DATA_NONE: break;
    case DATA_EMPTY: fs::create_directory(folder / "data"); break;
    case DATA_STRANGER:
      fs::create_directory(folder / "data");
      std::ofstream(folder / "data" / "notes.txt") << "not the game's\n";
      break;
    case DATA_SINGLE_FONT: copyFromBuildData(folder, "fontB6.dat"); break;
    case DATA_SINGLE_VOICE: copyFromBuildData(folder, "Vo00.dat"); break;
    case DATA_COMPLETE: fs::create_directory_symlink(VELMORANTH_DATA, folder / "data"); break;
  }
}

// Every entry under the folder (through the data/ link) with its kind, size and time of change.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
  std::map<std::string, std::string> entries;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink, error);
       it != fs::recursive_directory_iterator(); it.increment(error)) {
    const fs::path& path = it->path();
    std::ostringstream what;
    what << int(it->symlink_status().type()) << ' ';
    if (it->is_regular_file()) what << it->file_size() << ' ';
    what << it->last_write_time().time_since_epoch().count();
    entries[fs::relative(path, folder).string()] = what.str();
  }
  return entries;
}

std::vector<std::string> changesBetween(const std::map<std::string, std::string>& before,
                                        const std::map<std::string, std::string>& after) {
  std::vector<std::string> changes;
  for (const auto& [path, what] : after) {
    if (path == "stdout.txt" || path == "stderr.txt") continue;
    const auto was = before.find(path);
    if (was == before.end()) changes.push_back("made " + path);
    else if (was->second != what) changes.push_back("changed " + path);
  }
  for (const auto& [path, what] : before)
    if (!after.count(path)) changes.push_back("removed " + path);
  return changes;
}

std::vector<char*> pointersTo(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(&s[0]);
  pointers.push_back(nullptr);
  return pointers;
}

// Starts every launch in a fresh folder of its own and waits until all have ended or
// `waitSeconds` have passed; what still runs then is killed.
std::vector<ProgramRun> runPrograms(const std::vector<Launch>& launches, double waitSeconds) {
  struct Started {
    std::unique_ptr<ScratchFolder> folder, capture;
    std::map<std::string, std::string> before;
    pid_t child = -1;
    std::chrono::steady_clock::time_point start;
    bool done = false;
  };
  std::vector<ProgramRun> runs(launches.size());
  std::vector<Started> started(launches.size());
  for (size_t i = 0; i < launches.size(); ++i) {
    Started& s = started[i];
    s.folder = std::make_unique<ScratchFolder>("velmoranth_start");
    s.capture = std::make_unique<ScratchFolder>("velmoranth_start_terminal");
    if (s.folder->path().empty() || s.capture->path().empty()) continue;
    runs[i].folder = fs::canonical(s.folder->path());
    prepare(runs[i].folder, launches[i].data);
    s.before = snapshot(runs[i].folder);

    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string entry = *e;
      const std::string name = entry.substr(0, entry.find('='));
      if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "SDL_VIDEODRIVER" || name == "SDL_VIDEO_DRIVER" ||
          name == "SDL_AUDIODRIVER")
        continue;
      env.push_back(entry);
    }
    // No sound device is needed to reach the display.
    env.push_back("SDL_AUDIODRIVER=dummy");
    for (const std::string& e : launches[i].env) env.push_back(e);
    std::vector<char*> envp = pointersTo(env);
    const std::string folder = runs[i].folder.string();
    const std::string terminal = (s.capture->path() / "terminal").string();

    // The standard error it starts with stands for the player's terminal.
    const int terminalFile = open(terminal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (terminalFile < 0) continue;
    s.start = std::chrono::steady_clock::now();
    s.child = fork();
    if (s.child == 0) {
      if (dup2(terminalFile, STDERR_FILENO) < 0 || chdir(folder.c_str()) != 0) _exit(126);
      char* argv[] = {const_cast<char*>(VELMORANTH_PROGRAM), nullptr};
      execve(VELMORANTH_PROGRAM, argv, envp.data());
      _exit(127);
    }
    close(terminalFile);
  }

  const auto begin = std::chrono::steady_clock::now();
  for (;;) {
    bool running = false;
    for (size_t i = 0; i < launches.size(); ++i) {
      Started& s = started[i];
      if (s.child <= 0 || s.done) continue;
      int status = 0;
      if (waitpid(s.child, &status, WNOHANG) == s.child) {
        s.done = true;
        runs[i].seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - s.start).count();
        runs[i].exited = WIFEXITED(status);
        runs[i].status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      } else {
        running = true;
      }
    }
    if (!running || std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() > waitSeconds)
      break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  for (size_t i = 0; i < launches.size(); ++i) {
    Started& s = started[i];
    if (s.child <= 0) continue;
    if (!s.done) {
      kill(s.child, SIGKILL);
      int status = 0;
      waitpid(s.child, &status, 0);
      runs[i].seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - s.start).count();
    }
    runs[i].out = readFile(runs[i].folder / "stdout.txt");
    runs[i].terminal = readFile(s.capture->path() / "terminal");
    runs[i].changes = changesBetween(s.before, snapshot(runs[i].folder));
  }
  return runs;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// One line, ended, that reached the terminal as well.
void expectOneLineAlsoOnTheTerminal(const ProgramRun& run) {
  ASSERT_FALSE(run.out.empty());
  EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
  EXPECT_EQ(run.terminal, "velmoranth: " + run.out);
}

}  // namespace

TEST(ProgramStart, WithNoDisplayItSaysSoInOneLineAndEndsWithStatusOne) {
  struct Case {
    const char* what;
    std::vector<std::string> env;
    std::vector<std::string> reason;  // all in the line
  };
  const std::vector<Case> cases = {
      {"nothing set", {}, {"neither DISPLAY nor WAYLAND_DISPLAY is set"}},
      {"a display nobody serves", {"DISPLAY=:7931"}, {"DISPLAY=:7931 did not answer"}},
      {"a Wayland socket nobody serves",
       {"WAYLAND_DISPLAY=velmoranth-none", "XDG_RUNTIME_DIR=/tmp"},
       {"WAYLAND_DISPLAY=velmoranth-none did not answer"}},
      {"both, neither served",
       {"DISPLAY=:7931", "WAYLAND_DISPLAY=velmoranth-none", "XDG_RUNTIME_DIR=/tmp"},
       {"DISPLAY=:7931", "WAYLAND_DISPLAY=velmoranth-none", "answered"}},
  };
  std::vector<Launch> launches;
  for (const Case& c : cases) launches.push_back({DATA_COMPLETE, c.env});
  const std::vector<ProgramRun> runs = runPrograms(launches, 20);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    const ProgramRun& run = runs[i];
    ASSERT_TRUE(run.exited) << "still running after " << run.seconds << " s";
    EXPECT_EQ(run.status, 1);
    EXPECT_LT(run.seconds, 5.0);
    EXPECT_EQ(run.out.rfind("No display could be opened: ", 0), 0u) << run.out;
    for (const std::string& words : cases[i].reason) EXPECT_NE(run.out.find(words), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("set DISPLAY to a running X server"), std::string::npos) << run.out;
    expectOneLineAlsoOnTheTerminal(run);
  }
}

TEST(ProgramStart, ADriverNamedOnPurposeStartsTheGameWithoutADisplay) {
  const char* const drivers[] = {"SDL_VIDEODRIVER=dummy", "SDL_VIDEODRIVER=offscreen"};
  std::vector<Launch> launches;
  for (const char* driver : drivers) launches.push_back({DATA_COMPLETE, {driver}});
  // The no-display line comes straight after SDL starts; still running later means it never came.
  const std::vector<ProgramRun> runs = runPrograms(launches, 2.5);
  for (size_t i = 0; i < launches.size(); ++i) {
    SCOPED_TRACE(drivers[i]);
    EXPECT_FALSE(runs[i].exited) << "ended with status " << runs[i].status << ": " << runs[i].out;
    EXPECT_EQ(runs[i].out.find("No display"), std::string::npos) << runs[i].out;
  }
}

// Started where data/ holds none of the game's files, the game would show a black screen with
// an invisible menu: it says where it looked and how to start it, and ends before it opens a
// window. A data/ with any of the files it loads starts as it always has.
TEST(ProgramStart, WithoutItsDataFolderItSaysWhereItLookedAndEndsWithStatusOne) {
  struct Case {
    const char* what;
    Launch launch;
    const char* found;  // nullptr: the game starts
  };
  const std::vector<std::string> dummy = {"SDL_VIDEODRIVER=dummy"};
  const std::vector<Case> cases = {
      {"no data/", {DATA_NONE, dummy}, "there is no data/ in "},
      {"an empty data/", {DATA_EMPTY, dummy}, "holds none of the game's files"},
      {"a data/ of other files", {DATA_STRANGER, dummy}, "holds none of the game's files"},
      // Before SDL starts: no display either, and still the line about the data.
      {"no data/ and no display", {DATA_NONE, {}}, "there is no data/ in "},
      {"a single face", {DATA_SINGLE_FONT, dummy}, nullptr},
      {"a single voice", {DATA_SINGLE_VOICE, dummy}, nullptr},
      {"the build's data/", {DATA_COMPLETE, dummy}, nullptr},
  };
  std::vector<Launch> launches;
  for (const Case& c : cases) launches.push_back(c.launch);
  const std::vector<ProgramRun> runs = runPrograms(launches, 1.5);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    const ProgramRun& run = runs[i];
    EXPECT_EQ(joined(run.changes), "");
    if (cases[i].found == nullptr) {
      EXPECT_FALSE(run.exited) << "ended with status " << run.status << ": " << run.out;
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.terminal, "");
      continue;
    }
    ASSERT_TRUE(run.exited) << "still running after " << run.seconds << " s";
    EXPECT_EQ(run.status, 1);
    EXPECT_LT(run.seconds, 1.0);
    EXPECT_EQ(run.out.rfind("The game's data folder was not found: ", 0), 0u) << run.out;
    EXPECT_NE(run.out.find(cases[i].found), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" " + run.folder.string() + " (the working folder)"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("./play"), std::string::npos) << run.out;
    expectOneLineAlsoOnTheTerminal(run);
  }
}
