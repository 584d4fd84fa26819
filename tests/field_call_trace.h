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
// Only the names, in order.
std::vector<std::string> fieldCallNames();
