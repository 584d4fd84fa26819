// The generator run into folders of the test's own: every file it cannot write is named with the
// reason, and a run removes what an earlier run made and it no longer makes, and nothing else.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct GeneratorRun {
  int status = -1;
  std::string errors;
};

GeneratorRun runGenerator(const fs::path& dataDir, const fs::path& scratch) {
  const fs::path said = scratch / "stderr.txt";
  const std::string command =
      std::string(VELMORANTH_ASSETGEN) + " '" + dataDir.string() + "' >/dev/null 2>'" + said.string() + "'";
  GeneratorRun run;
  const int status = std::system(command.c_str());
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.errors = readFile(said);
  return run;
}

// The files the game reads, as the build's data/ holds them.
std::set<std::string> builtDataFiles() {
  std::set<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(VELMORANTH_DATA))
    if (e.is_regular_file() && e.path().extension() == ".dat") names.insert(e.path().filename().string());
  return names;
}

// What espeak-ng says of itself: "eSpeak NG text-to-speech: 1.51  Data at: ...".
std::string espeakSaysVersion() {
  std::FILE* p = popen("espeak-ng --version", "r");
  if (p == nullptr) return "";
  char word[5][128] = {};
  int got = std::fscanf(p, "%127s %127s %127s %127s", word[0], word[1], word[2], word[3]);
  pclose(p);
  return got == 4 ? word[3] : "";
}

TEST(DataFiles, EveryFileThatCannotBeWrittenIsNamedWithTheReason) {
  ScratchFolder scratch{"velmoranth_assetgen"};
  ASSERT_FALSE(scratch.path().empty());
  const fs::path data = scratch.path() / "data";
  const std::set<std::string> names = builtDataFiles();
  ASSERT_FALSE(names.empty());
  // A folder where each file should go: the file cannot be opened, even by root.
  for (const std::string& name : names) fs::create_directories(data / name);

  const GeneratorRun run = runGenerator(data, scratch.path());
  EXPECT_NE(run.status, 0);
  for (const std::string& name : names)
    EXPECT_NE(run.errors.find("cannot write " + (data / name).string() + ": Is a directory\n"), std::string::npos)
        << name << " is not named; the generator said:\n"
        << run.errors.substr(0, 2000);
}

TEST(DataFiles, AFolderThatCannotBeMadeIsNamedWithTheReason) {
  ScratchFolder scratch{"velmoranth_assetgen"};
  ASSERT_FALSE(scratch.path().empty());
  std::ofstream(scratch.path() / "plain") << "a file, not a folder";
  const fs::path data = scratch.path() / "plain" / "data";

  const GeneratorRun run = runGenerator(data, scratch.path());
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.errors.find("cannot make the folder " + data.string() + ": Not a directory"), std::string::npos)
      << run.errors;
}

TEST(DataFiles, ARunRemovesWhatAnEarlierRunMadeAndNoLongerMakesAndLeavesTheRest) {
  ScratchFolder scratch{"velmoranth_assetgen"};
  ASSERT_FALSE(scratch.path().empty());
  const fs::path data = scratch.path() / "data";
  fs::create_directories(data);
  std::ofstream(data / "Retired.dat") << "made by an earlier run";
  std::ofstream(data / "notes.txt") << "never made by the generator";
  std::ofstream(scratch.path() / "data.made") << "# an earlier run\nRetired.dat\n";

  const GeneratorRun run = runGenerator(data, scratch.path());
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_FALSE(fs::exists(data / "Retired.dat"));
  EXPECT_EQ(readFile(data / "notes.txt"), "never made by the generator");

  // The folder holds the build's files byte for byte, and the record lists exactly those.
  const std::set<std::string> names = builtDataFiles();
  std::set<std::string> present;
  for (const fs::directory_entry& e : fs::directory_iterator(data)) present.insert(e.path().filename().string());
  present.erase("notes.txt");
  EXPECT_EQ(present, names);
  for (const std::string& name : names)
    EXPECT_TRUE(readFile(data / name) == readFile(fs::path(VELMORANTH_DATA) / name)) << name << " differs";

  std::istringstream record(readFile(scratch.path() / "data.made"));
  std::string heading;
  std::getline(record, heading);
  const std::string version = espeakSaysVersion();
  ASSERT_FALSE(version.empty());
  EXPECT_NE(heading.find("espeak-ng " + version), std::string::npos) << heading;
  std::set<std::string> listed;
  for (std::string line; std::getline(record, line);) listed.insert(line);
  EXPECT_EQ(listed, names);
}

}  // namespace
