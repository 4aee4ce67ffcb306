#pragma once
#include <stb/stb_rect_pack.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

// Pictures and glyphs packed into RGBA pages, so that most of the user
// interface draws from one texture. Each entry gets a one-pixel border
// repeating its edge, so that filtering never picks up a neighbour. A page
// keeps no picture of its own: it holds the entries added since the
// renderer last uploaded it, which then lets them go (the texture has them).
class Atlas {
 public:
  static constexpr int kPageSize = 2048;
  struct Slot {
    int page = 0;
    int x = 0, y = 0, w = 0, h = 0;  // pixels, without the border
  };
  // An entry waiting to be uploaded: its pixels with the border, at x, y.
  struct Pending {
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<uint8_t> rgba;
  };
  struct Page {
    int rows = 0;  // the rows in use so far, in steps (rows below them are clear)
    std::vector<Pending> pending;
    bool dirty() const { return !pending.empty(); }
  };

  Atlas();
  // Places an image of w x h RGBA pixels; false when it could never fit a page.
  bool Add(int w, int h, const uint8_t* rgba, Slot* slot);
  // A small white patch: plain colour areas draw from it.
  const Slot& white() const { return white_; }
  size_t pageCount() const { return pages_.size(); }
  Page& page(size_t i) { return pages_[i]->page; }

 private:
  struct Packed {
    Page page;
    stbrp_context packer;
    std::vector<stbrp_node> nodes;
  };
  Packed& NewPage();
  std::vector<std::unique_ptr<Packed>> pages_;
  Slot white_;
};

}  // namespace eng
