#include "generator.h"

bool generateSounds(const std::string&) { return true; }
