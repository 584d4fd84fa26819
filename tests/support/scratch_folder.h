// A folder of the test's own under the temporary folder, made afresh under a name no other run
// has (mkdtemp), and removed with what it holds when the test is done.
#pragma once
#include <filesystem>
#include <string>

class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& stem);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  // Empty when the folder could not be made.
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The folder of a "threadsafe" death test, whose child runs the test again from its start: the
// parent makes it afresh and names it in the environment variable, the child takes it from there
// (and leaves it to the parent to remove).
class DeathTestFolder {
 public:
  DeathTestFolder(const std::string& stem, const char* variable);
  ~DeathTestFolder();
  DeathTestFolder(const DeathTestFolder&) = delete;
  DeathTestFolder& operator=(const DeathTestFolder&) = delete;
  // Empty when the folder could not be made.
  const std::filesystem::path& path() const { return path_; }

 private:
  const char* variable_;
  bool owned_ = false;
  std::filesystem::path path_;
};
