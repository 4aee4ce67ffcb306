#include "engine/sdl/PngWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace eng {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, std::string* error) {
  // The fastest zlib level: flat interface colours still pack well, and the
  // default level made compression a third of a headless start.
  stbi_write_png_compression_level = 1;
  if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * height * 4 ||
      !stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    *error = "screenshot: cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace eng
