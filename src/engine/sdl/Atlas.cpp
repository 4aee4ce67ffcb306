#define STB_RECT_PACK_IMPLEMENTATION
#include "engine/sdl/Atlas.h"

#include <algorithm>
#include <cstring>

namespace eng {

Atlas::Atlas() {
  std::vector<uint8_t> white(4 * 4 * 4, 255);
  Add(4, 4, white.data(), &white_);
}

Atlas::Packed& Atlas::NewPage() {
  auto p = std::make_unique<Packed>();
  p->nodes.resize(kPageSize);
  stbrp_init_target(&p->packer, kPageSize, kPageSize, p->nodes.data(), int(p->nodes.size()));
  pages_.push_back(std::move(p));
  return *pages_.back();
}

bool Atlas::Add(int w, int h, const uint8_t* rgba, Slot* slot) {
  if (w <= 0 || h <= 0 || w + 2 > kPageSize || h + 2 > kPageSize) return false;
  stbrp_rect r{};
  r.w = w + 2;
  r.h = h + 2;
  size_t index = 0;
  for (; index < pages_.size(); ++index)
    if (stbrp_pack_rects(&pages_[index]->packer, &r, 1) && r.was_packed) break;
  if (index == pages_.size()) {
    if (!stbrp_pack_rects(&NewPage().packer, &r, 1) || !r.was_packed) return false;
  }
  Page& page = pages_[index]->page;
  // Rows are taken as entries reach them, in steps of 32 (128 KiB of
  // texture): a page's 16 MiB are not all taken for a few pictures. The
  // renderer grows a texture once a frame at most, to all its page's rows.
  constexpr int kRowStep = 32;
  page.rows = std::max(page.rows, std::min(kPageSize, (r.y + r.h + kRowStep - 1) / kRowStep * kRowStep));
  // Rows of the image with its edge repeated one pixel all round.
  Pending& p = page.pending.emplace_back(Pending{r.x, r.y, r.w, r.h, {}});
  p.rgba.resize(size_t(r.w) * r.h * 4);
  for (int y = -1; y <= h; ++y) {
    const uint8_t* src = rgba + size_t(std::clamp(y, 0, h - 1)) * w * 4;
    uint8_t* dst = p.rgba.data() + size_t(y + 1) * r.w * 4;
    std::memcpy(dst, src, 4);
    std::memcpy(dst + 4, src, size_t(w) * 4);
    std::memcpy(dst + 4 + size_t(w) * 4, src + size_t(w - 1) * 4, 4);
  }
  *slot = {int(index), r.x + 1, r.y + 1, w, h};
  return true;
}

}  // namespace eng
