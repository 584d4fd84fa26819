// The generator run into folders of the test's own: every file it cannot write or a voice it cannot
// speak leaves missing is named with the reason, and a run removes what an earlier run made and
// it no longer makes, and nothing else.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include "shell/sound_bank.h"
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

// searchPath, when given, is the only folder the generator looks for espeak-ng in.
GeneratorRun runGenerator(const fs::path& dataDir, const fs::path& scratch, const fs::path& searchPath = {}) {
  const fs::path said = scratch / "stderr.txt";
  const std::string environment = searchPath.empty() ? "" : "PATH='" + searchPath.string() + "' ";
  const std::string command =
      environment + VELMORANTH_ASSETGEN + " '" + dataDir.string() + "' >/dev/null 2>'" + said.string() + "'";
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

// The line the generator wrote about a file, from the name on; empty when it wrote none.
std::string lineAbout(const std::string& errors, const std::string& lead) {
  const size_t at = errors.find(lead);
  if (at == std::string::npos) return "";
  return errors.substr(at, errors.find('\n', at) - at);
}

// An espeak-ng that fails in one way, in the only folder the generator looks in.
struct FailingEspeak {
  const char* what;
  const char* script;  // empty: no espeak-ng at all
  const char* reason;  // what each voice's line says of it
};

const FailingEspeak failingEspeaks[] = {
    {"FailsSayingWhy", "echo 'no voice by that name' >&2; exit 3",
     "espeak-ng exited with status 3 and said \"no voice by that name\""},
    {"FailsSayingNothing", "exit 1", "espeak-ng exited with status 1 and said nothing"},
    {"IsKilled", "echo 'half a word' >&2; kill -KILL $$",
     "espeak-ng was killed by signal 9 (Killed) and said \"half a word\""},
    {"SucceedsWithNoSound", "exit 0", "espeak-ng gave no usable sound (0 bytes)"},
    {"IsNotInstalled", "", "cannot run espeak-ng (No such file or directory)"},
};

// Named in the test's list by its case alone.
void PrintTo(const FailingEspeak& espeak, std::ostream* os) { *os << espeak.what; }

class VoiceNotSpoken : public ::testing::TestWithParam<FailingEspeak> {};

// Each voice's file is named with the words, how espeak-ng ended and what it said, and is not
// there; the rest of the data is made.
TEST_P(VoiceNotSpoken, EveryVoiceIsNamedByItsFileWithTheReason) {
  const FailingEspeak& espeak = GetParam();
  ScratchFolder scratch{"velmoranth_assetgen"};
  ASSERT_FALSE(scratch.path().empty());
  const fs::path bin = scratch.path() / "bin";
  fs::create_directories(bin);
  if (*espeak.script != '\0') {
    std::ofstream(bin / "espeak-ng") << "#!/bin/sh\n" << espeak.script << "\n";
    fs::permissions(bin / "espeak-ng", fs::perms::owner_all);
  }
  const fs::path data = scratch.path() / "data";

  const GeneratorRun run = runGenerator(data, scratch.path(), bin);
  EXPECT_NE(run.status, 0);
  for (int i = 0; i < VOICE_COUNT; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "Vo%02d.dat", i);
    const std::string line = lineAbout(run.errors, "cannot make " + (data / name).string() + ": speaking \"");
    EXPECT_NE(line.find(espeak.reason), std::string::npos) << name << ": \"" << line << "\"; the generator said:\n"
                                                           << run.errors.substr(0, 2000);
    EXPECT_FALSE(fs::exists(data / name)) << name;
  }
  EXPECT_NE(run.errors.find("cannot make " + (data / "Vo00.dat").string() + ": speaking \"are you ready?\", "),
            std::string::npos);
  EXPECT_TRUE(fs::exists(data / "SE00.dat"));
}

INSTANTIATE_TEST_SUITE_P(Espeak, VoiceNotSpoken, ::testing::ValuesIn(failingEspeaks),
                         [](const ::testing::TestParamInfo<FailingEspeak>& info) { return info.param.what; });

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
