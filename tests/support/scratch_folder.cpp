/*
 * Makes temporary folders with mkdtemp and removes them on destruction; the second kind passes its
 * path through an environment variable, so a child process reuses it.
 */
#include "support/scratch_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>

ScratchFolder::ScratchFolder(const std::string& stem) {
  std::string pattern = (std::filesystem::path(testing::TempDir()) / (stem + "_XXXXXX")).string();
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // Empty when mkdtemp failed; the error code keeps a filesystem error from throwing here.
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

DeathTestFolder::DeathTestFolder(const std::string& stem, const char* variable) : variable_(variable) {
  // Returns before owned_ is set, leaving removal to the process that made the folder.
  if (const char* inherited = std::getenv(variable)) {
    path_ = inherited;
    return;
  }
  std::string pattern = (std::filesystem::path(testing::TempDir()) / (stem + "_XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) return;
  path_ = pattern;
  owned_ = true;
  setenv(variable, pattern.c_str(), 1);
}

DeathTestFolder::~DeathTestFolder() {
  if (!owned_) return;
  unsetenv(variable_);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
