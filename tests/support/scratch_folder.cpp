#include "support/scratch_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

ScratchFolder::ScratchFolder(const std::string& stem) {
  std::string pattern = (std::filesystem::path(testing::TempDir()) / (stem + "_XXXXXX")).string();
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}
