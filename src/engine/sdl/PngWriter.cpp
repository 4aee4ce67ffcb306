#include "engine/sdl/PngWriter.h"

#include <cstdlib>

// CURBSIDE_PNG_ZLIB (set by the build where zlib is a system library) packs
// the pixels with zlib's own deflate; without it (the browser) stb's built-in
// deflate does, which is several times slower for the same size.
#if CURBSIDE_PNG_ZLIB
#include <zlib.h>

namespace {

unsigned char* ZlibCompress(unsigned char* data, int length, int* outLength, int /*quality*/) {
  uLongf size = compressBound(uLong(length));
  auto* out = static_cast<unsigned char*>(std::malloc(size));
  if (!out || compress2(out, &size, data, uLong(length), Z_BEST_SPEED) != Z_OK) {
    std::free(out);
    return nullptr;
  }
  *outLength = int(size);
  return out;
}

}  // namespace

#define STBIW_ZLIB_COMPRESS ZlibCompress
#endif

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace eng {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, std::string* error) {
  // The fastest deflate level and no row filter: flat interface colours still
  // pack well (the files come out about as large as with the best filter
  // picked row by row), and trying every filter on every row, at the
  // default level, made writing a third of a headless start.
  stbi_write_png_compression_level = 1;
  stbi_write_force_png_filter = 0;
  if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * height * 4 ||
      !stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    *error = "screenshot: cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace eng
