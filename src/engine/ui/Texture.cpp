/*
 * Stores pixels row by row in one vector; access outside the texture reads 0 or writes nothing.
 */
#include "engine/ui/Texture.h"

namespace eng {

// A width or height of zero or less becomes 1, so the vector is never empty.
Texture::Texture(int width, int height, uint32_t rgba)
    : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1), pixels_(size_t(width_) * height_, rgba) {}

uint32_t Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[size_t(y) * width_ + x];
}

void Texture::SetPixel(int x, int y, uint32_t rgba) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[size_t(y) * width_ + x] = rgba;
}

}  // namespace eng
