#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// A writable RGBA texture. Apply() marks the pixels changed, so the renderer
// uploads them once, at the next frame.
class Texture {
 public:
  Texture(int width, int height, uint32_t rgba = 0xffffffff);
  int width() const { return width_; }
  int height() const { return height_; }
  uint32_t GetPixel(int x, int y) const;
  void SetPixel(int x, int y, uint32_t rgba);  // outside the texture: ignored
  void Apply() { ++version_; }
  unsigned version() const { return version_; }
  const std::vector<uint32_t>& pixels() const { return pixels_; }

 private:
  int width_, height_;
  std::vector<uint32_t> pixels_;
  unsigned version_ = 1;
};

}  // namespace eng
