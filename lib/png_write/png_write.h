// Writing an 8-bit RGBA PNG a row at a time; shared by the generator's sheets and the tests'
// screen pictures.
#pragma once
#include <cstdint>
#include <string>

// rowAt(y, scratch, context) gives row y's width × 4 bytes: its own memory, or scratch filled
// in. compression -1 keeps libpng's default. False when the file cannot be written whole.
using PngRowAt = const uint8_t* (*)(int y, uint8_t* scratch, void* context);
bool writeRgbaPngRows(const std::string& path, int width, int height, int compression, PngRowAt rowAt, void* context);

// The same with any callable rowAt(y, scratch).
template <typename RowAt>
bool writeRgbaPng(const std::string& path, int width, int height, int compression, RowAt rowAt) {
  return writeRgbaPngRows(
      path, width, height, compression,
      [](int y, uint8_t* scratch, void* context) -> const uint8_t* {
        return (*static_cast<RowAt*>(context))(y, scratch);
      },
      &rowAt);
}
