// The map reader on arbitrary bytes: it must never read past a line or write past its arrays.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "field/terrain_map.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "r");
  if (file == nullptr) return 0;
  readMapStream(file);
  std::fclose(file);
  return 0;
}
