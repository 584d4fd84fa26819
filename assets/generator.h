// The families of generated files; each writes its files into the data folder it is given.
#pragma once
#include <string>

// Each returns false when a file could not be written.
bool generateFonts(const std::string& dataDir);
bool generateSounds(const std::string& dataDir);  // voices, effects and menu sounds
bool generateMusic(const std::string& dataDir);
bool generateSpriteSheets(const std::string& dataDir);  // sprites, effects, bosses, projectiles, weather
bool generateSceneSheets(const std::string& dataDir);   // menu pictures, backdrops, sea, sky, petals, map chips
bool generateMaps(const std::string& dataDir);

// Lays every image sheet of dataDir, named, on a few large PNG pages in outDir.
bool writeContactSheets(const std::string& dataDir, const std::string& outDir);
