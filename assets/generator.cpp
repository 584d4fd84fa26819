// velmoranth_assetgen DATA_DIR         writes every file the game reads
// velmoranth_assetgen --contact-sheets OUT_DIR [DATA_DIR]
#include "generator.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--contact-sheets") == 0) {
    std::string out = argv[2];
    std::string data = argc >= 4 ? argv[3] : "data";
    std::filesystem::create_directories(out);
    return writeContactSheets(data, out) ? 0 : 1;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DATA_DIR | --contact-sheets OUT_DIR [DATA_DIR]\n", argv[0]);
    return 2;
  }
  std::string dir = argv[1];
  std::filesystem::create_directories(dir);
  bool ok = true;
  ok = generateFonts(dir) && ok;
  ok = generateSounds(dir) && ok;
  ok = generateMusic(dir) && ok;
  ok = generateSpriteSheets(dir) && ok;
  ok = generateSceneSheets(dir) && ok;
  ok = generateMaps(dir) && ok;
  if (!ok) std::fprintf(stderr, "velmoranth_assetgen: some files could not be written\n");
  return ok ? 0 : 1;
}
