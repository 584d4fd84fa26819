#include "generator.h"

bool generateSpriteSheets(const std::string&) { return true; }
