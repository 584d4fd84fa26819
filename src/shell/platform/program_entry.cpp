// The program entry: standard output and standard error go to "stdout.txt" and "stderr.txt" in
// the working directory, and each is deleted at exit when nothing was written to it.
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

#include "shell/main_loop.h"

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

int main(int, char**) {
  if (std::freopen("stdout.txt", "w", stdout) == nullptr || std::freopen("stderr.txt", "w", stderr) == nullptr)
    return 1;
  std::atexit(closeRedirectedStreams);
  return gameMain();
}
