// velmoranth_assetgen DATA_DIR         writes every file the game reads, and DATA_DIR.made beside it
// velmoranth_assetgen --contact-sheets OUT_DIR [DATA_DIR]
#include "generator.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "audio_voice.h"
#include "data_files.h"

namespace {

bool makeFolder(const std::string& dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  // create_directories also returns false for a folder that already exists, so only the error code
  // tells a failure.
  if (!error) return true;
  std::fprintf(stderr, "velmoranth_assetgen: cannot make the folder %s: %s\n", dir.c_str(), error.message().c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--contact-sheets") == 0) {
    std::string out = argv[2];
    std::string data = argc >= 4 ? argv[3] : "data";
    if (!makeFolder(out)) return 1;
    return writeContactSheets(data, out) ? 0 : 1;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DATA_DIR | --contact-sheets OUT_DIR [DATA_DIR]\n", argv[0]);
    return 2;
  }
  // Trailing slashes go, so that the record lands beside the folder: data/ becomes data, and the
  // record data.made. A lone / is kept.
  std::string dir = argv[1];
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  if (!makeFolder(dir)) return 1;
  std::string espeak = espeakVersion();
  if (espeak.empty()) espeak = "(not found)";
  std::printf("velmoranth_assetgen: the voices are spoken by espeak-ng %s\n", espeak.c_str());
  std::fflush(stdout);
  bool ok = true;
  // Each call stands left of the && so that it still runs after a failure, and one run goes
  // through every family.
  ok = generateFonts(dir) && ok;
  ok = generateSounds(dir) && ok;
  ok = generateMusic(dir) && ok;
  ok = generateSpriteSheets(dir) && ok;
  ok = generateSceneSheets(dir) && ok;
  ok = generateMaps(dir) && ok;
  // Takes ok as it stands here, so files of earlier runs are removed only when all six families
  // succeeded.
  ok = finishDataDir(dir, ok, espeak) && ok;
  return ok ? 0 : 1;
}
