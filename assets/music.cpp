#include "generator.h"

bool generateMusic(const std::string&) { return true; }
