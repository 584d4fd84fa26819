/*
 * Makes no contact sheets: both paths are ignored and success returned.
 */
#include "generator.h"

bool writeContactSheets(const std::string&, const std::string&) { return true; }
