// The program entry: standard output and standard error go to "stdout.txt" and "stderr.txt" in
// the working directory, and each is deleted at exit when nothing was written to it. The game
// reads everything from data/ in the working directory; started where there is none, it says so
// and ends before it opens a window.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/platform/platform.h"
#include "shell/sound_bank.h"
#include "shell/text.h"

static void removeIfEmpty(const char* path) {
  struct stat info;
  if (stat(path, &info) == 0 && info.st_size == 0) std::remove(path);
}

static void closeRedirectedStreams() {
  std::fflush(stdout);
  std::fflush(stderr);
  removeIfEmpty("stdout.txt");
  removeIfEmpty("stderr.txt");
}

// The working folder's path for a line, or what stands in for it when it cannot be read.
static const char* workingFolder() {
  static char path[PATH_MAX];
  return getcwd(path, sizeof path) != nullptr ? path : "(a folder whose path cannot be read)";
}

static bool fileThere(const char* path) {
  struct stat info;
  return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

// True when data/ holds any file the start-up loads. With some of them missing or damaged the
// game still starts and shows and plays what it has.
static bool dataFolderHoldsGameFiles() {
  for (const char* font : fontFiles)
    if (fileThere(font)) return true;
  char path[96];
  for (const ImageSheet& sheet : imageSheets) {
    imageSheetPath(sheet.stem, path, sizeof path);
    if (fileThere(path)) return true;
  }
  for (int n = 0; n < SOUND_FILE_COUNT; ++n) {
    soundFilePath(n, path, sizeof path);
    if (fileThere(path)) return true;
  }
  return false;
}

// Without its data the game would show a black screen with an invisible menu.
static void reportMissingDataFolder() {
  struct stat info;
  const bool folderThere = stat("data", &info) == 0 && S_ISDIR(info.st_mode);
  static char line[PATH_MAX + 256];
  std::snprintf(line, sizeof line,
                "The game's data folder was not found: %s%s (the working folder)%s; start VELMORANTH with ./play in"
                " its clone, or from the folder that holds its data/ (build/release in the clone)",
                folderThere ? "data/ in " : "there is no data/ in ", workingFolder(),
                folderThere ? " holds none of the game's files" : "");
  platformReportFailure(line);
}

int main(int, char**) {
  // Kept before the streams go to files: a failure's line is also written where the player looks.
  const int startingStderr = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (std::freopen("stdout.txt", "w", stdout) == nullptr || std::freopen("stderr.txt", "w", stderr) == nullptr) {
    const int error = errno;
    if (startingStderr >= 0)
      dprintf(startingStderr, "velmoranth: stdout.txt and stderr.txt cannot be written in %s: %s\n", workingFolder(),
              std::strerror(error));
    removeIfEmpty("stdout.txt");
    return 1;
  }
  std::atexit(closeRedirectedStreams);
  platformKeepStartingStderr(startingStderr);
  if (!dataFolderHoldsGameFiles()) {
    reportMissingDataFolder();
    return 1;
  }
  return gameMain();
}
