// libFuzzer target for the picture loader: any bytes decoded as a PNG either
// give a picture of at most kMaxSize a side with four bytes a pixel, or are
// refused with a message. Built and run by scripts/fuzz; seeds: the
// pictures of assets/sprites/image.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/sdl/SpriteLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::SpriteImage image;
  std::string error;
  if (!eng::SpriteLoader::Decode(std::string_view(reinterpret_cast<const char*>(data), size), &image, &error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  constexpr int kMax = eng::SpriteLoader::kMaxSize;
  if (image.width < 1 || image.height < 1 || image.width > kMax || image.height > kMax) std::abort();
  if (image.rgba.size() != std::size_t(image.width) * std::size_t(image.height) * 4) std::abort();
  return 0;
}
