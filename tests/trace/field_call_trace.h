// Records the calls that the field makes into other subsystems and into its own layers, in
// order, by wrapping those functions at link time (see the --wrap list in CMakeLists.txt); each
// wrapper records the call and then runs the real function.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct FieldCall {
  std::string name;  // the function's name, e.g. "placeShireitou"
  int32_t args[3];   // its arguments, unused ones 0
};

void clearFieldCalls();
const std::vector<FieldCall>& fieldCalls();
// Only the names, in order; with a list, only the calls of those names.
std::vector<std::string> fieldCallNames();
std::vector<std::string> fieldCallNames(const std::vector<std::string>& only);
// While set, the wrapper of that name records the call but does not run the real function.
void skipRealFieldCall(const std::string& name, bool skip);
