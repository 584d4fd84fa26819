// Writing an 8-bit RGBA PNG a row at a time; shared by the generator's sheets and the tests'
// screen pictures.
#pragma once
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// rowAt(y, scratch) gives row y's width × 4 bytes: its own memory, or scratch filled in.
// compression -1 keeps libpng's default. False when the file cannot be written whole.
template <typename RowAt>
bool writeRgbaPng(const std::string& path, int width, int height, int compression, RowAt rowAt) {
  std::vector<uint8_t> scratch(size_t(width) * 4);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  if (compression >= 0) png_set_compression_level(png, compression);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) png_write_row(png, rowAt(y, scratch.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0;
}
