#include "generator.h"

bool generateSceneSheets(const std::string&) { return true; }
