// The built program started as a player starts it, in a folder of its own beside a data/ link,
// with the display variables chosen per case.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

struct ProgramRun {
  bool exited = false;  // false: still running when the wait ran out (then it was killed)
  int status = -1;
  double seconds = 0;
  std::string out;      // what the program wrote to stdout.txt
};

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Starts the program in a fresh folder with the caller's environment less the display and video
// driver variables, plus `extra`; waits up to `waitSeconds`.
ProgramRun runProgram(const std::vector<std::string>& extra, double waitSeconds) {
  ProgramRun run;
  char folder[] = "/tmp/velmoranth-start-XXXXXX";
  if (mkdtemp(folder) == nullptr) return run;
  const std::string dir = folder;
  if (symlink(VELMORANTH_DATA, (dir + "/data").c_str()) != 0) return run;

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
  for (const std::string& e : extra) env.push_back(e);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(&e[0]);
  envp.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(folder) != 0) _exit(126);
    char* argv[] = {const_cast<char*>(VELMORANTH_PROGRAM), nullptr};
    execve(VELMORANTH_PROGRAM, argv, envp.data());
    _exit(127);
  }
  if (child > 0) {
    int status = 0;
    for (;;) {
      const pid_t done = waitpid(child, &status, WNOHANG);
      run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (done == child) {
        run.exited = WIFEXITED(status);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        break;
      }
      if (run.seconds > waitSeconds) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.out = readFile(dir + "/stdout.txt");
  }
  std::remove((dir + "/stdout.txt").c_str());
  std::remove((dir + "/stderr.txt").c_str());
  std::remove((dir + "/data").c_str());
  rmdir(folder);
  return run;
}

}  // namespace

TEST(ProgramStart, WithNoDisplayItSaysSoInOneLineAndEndsWithStatusOne) {
  struct Case {
    const char* what;
    std::vector<std::string> env;
    const char* reason;
  };
  const Case cases[] = {
      {"nothing set", {}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
      {"a display nobody serves", {"DISPLAY=:7931"}, "did not answer"},
      {"a Wayland socket nobody serves", {"WAYLAND_DISPLAY=velmoranth-none", "XDG_RUNTIME_DIR=/tmp"}, "did not answer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgramRun run = runProgram(c.env, 20);
    ASSERT_TRUE(run.exited) << "still running after " << run.seconds << " s";
    EXPECT_EQ(run.status, 1);
    EXPECT_LT(run.seconds, 5.0);
    EXPECT_EQ(run.out.rfind("No display could be opened: ", 0), 0u) << run.out;
    EXPECT_NE(run.out.find(c.reason), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("set DISPLAY to a running X server"), std::string::npos) << run.out;
    // One line, ended.
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
  }
}

TEST(ProgramStart, ADriverNamedOnPurposeStartsTheGameWithoutADisplay) {
  for (const char* driver : {"SDL_VIDEODRIVER=dummy", "SDL_VIDEODRIVER=offscreen"}) {
    SCOPED_TRACE(driver);
    // The no-display line comes straight after SDL starts; still running later means it never came.
    const ProgramRun run = runProgram({driver}, 2.5);
    EXPECT_FALSE(run.exited) << "ended with status " << run.status << ": " << run.out;
    EXPECT_EQ(run.out.find("No display"), std::string::npos) << run.out;
  }
}
