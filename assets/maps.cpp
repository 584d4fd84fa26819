#include "generator.h"

bool generateMaps(const std::string&) { return true; }
