#include "engine/sdl/Glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace eng {

namespace {

// 26.6 fixed point to whole pixels.
int Floor(long v) { return int((v & -64) / 64); }
int Ceil(long v) { return Floor(v + 63); }

// A full Unicode map when the font has one, else the Windows BMP, symbol,
// ISO or Apple one (FreeType's own choice may differ in fonts with several).
void PickCharmap(FT_Face face) {
  auto find = [face](auto wanted) -> FT_CharMap {
    for (int i = 0; i < face->num_charmaps; ++i)
      if (wanted(face->charmaps[i]->platform_id, face->charmaps[i]->encoding_id)) return face->charmaps[i];
    return nullptr;
  };
  FT_CharMap map = find([](int p, int e) { return p == 3 && e == 10; });
  if (!map) map = find([](int p, int e) { return (p == 3 && (e == 1 || e == 0)) || (p == 2 && e == 1) || p == 0; });
  if (map) FT_Set_Charmap(face, map);
}

// The font file is read as FreeType asks for its pieces rather than mapped
// whole: the pages the system maps around every glyph read all count against
// the game (2.6 MiB of the 5 MiB font for the street's texts), where reading
// keeps only the tables FreeType holds and the glyph being drawn.
unsigned long ReadFont(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
  auto* file = static_cast<std::FILE*>(stream->descriptor.pointer);
  const bool there = offset <= unsigned(LONG_MAX) && std::fseek(file, long(offset), SEEK_SET) == 0;
  if (count == 0) return there ? 0 : 1;  // a seek: 0 when it worked
  return there ? std::fread(buffer, 1, count, file) : 0;
}

void CloseFont(FT_Stream stream) {
  std::fclose(static_cast<std::FILE*>(stream->descriptor.pointer));
  delete stream;  // a stream of the caller's: FreeType leaves it alone after this
}

FT_Face OpenFace(FT_Library library, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return nullptr;
  long size = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
  if (size <= 0) {
    std::fclose(file);
    return nullptr;
  }
  auto* stream = new FT_StreamRec{};
  stream->size = (unsigned long)size;
  stream->descriptor.pointer = file;
  stream->read = ReadFont;
  stream->close = CloseFont;
  FT_Open_Args args{};
  args.flags = FT_OPEN_STREAM;
  args.stream = stream;
  FT_Face face = nullptr;
  if (FT_Open_Face(library, &args, 0, &face) != 0) return nullptr;  // the stream closed with it
  PickCharmap(face);
  return face;
}

// A glyph's coverage, one byte a pixel, from FreeType's bitmap of any depth.
uint8_t Coverage(const FT_Bitmap& b, int x, int y) {
  const uint8_t* row = b.buffer + ptrdiff_t(y) * b.pitch;
  if (b.pixel_mode == FT_PIXEL_MODE_MONO) return (row[x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
  return row[x];
}

// Characters that take no room and show nothing where they stand (a soft
// hyphen, joiners, direction marks, variation selectors), as text shapers
// treat them.
bool Invisible(char32_t c) {
  auto in = [c](char32_t a, char32_t b) { return c >= a && c <= b; };
  return c == 0xAD || c == 0x34F || c == 0x61C || in(0x17B4, 0x17B5) || in(0x180B, 0x180F) || in(0x200B, 0x200F) ||
         in(0x202A, 0x202E) || in(0x2060, 0x206F) || in(0xFE00, 0xFE0F) || c == 0xFEFF || in(0xFFF0, 0xFFF8) ||
         in(0x1D173, 0x1D17A) || in(0xE0000, 0xE0FFF);
}

}  // namespace

std::unique_ptr<Glyphs> Glyphs::Open(const std::string& fontPath, Atlas& atlas, std::string* error,
                                     const std::string& standIn) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    *error = "text: cannot start FreeType";
    return nullptr;
  }
  std::error_code ec;
  bool useStandIn = !standIn.empty() && !std::filesystem::exists(fontPath, ec) && std::filesystem::exists(standIn, ec);
  FT_Face face = OpenFace(library, useStandIn ? standIn : fontPath);
  if (!face) {
    FT_Done_FreeType(library);
    *error = "text: cannot open font " + fontPath;
    return nullptr;
  }
  std::unique_ptr<Glyphs> glyphs(new Glyphs(library, face, atlas));
  if (useStandIn) glyphs->waitingFor_ = fontPath;
  return glyphs;
}

Glyphs::~Glyphs() {
  FT_Done_Face(face_);
  FT_Done_FreeType(library_);
}

// The glyphs made so far stay: the stand-in draws them as the full font does.
void Glyphs::TakeFullFont() {
  std::error_code ec;
  if (!std::filesystem::exists(waitingFor_, ec)) return;
  if (FT_Face full = OpenFace(library_, waitingFor_)) {
    FT_Done_Face(face_);
    face_ = full;
    size_ = 0;
  }
  waitingFor_.clear();
}

// Sizes count pixels (points at 72 dpi); the line's measures are rounded up
// from the font's design units.
void Glyphs::Size(int px) {
  if (px == size_) return;
  size_ = px;
  FT_Set_Char_Size(face_, 0, FT_F26Dot6(px) * 64, 0, 0);
  const FT_Fixed scale = face_->size->metrics.y_scale;
  sized_.ascent = Ceil(FT_MulFix(face_->ascender, scale));
  sized_.height = Ceil(FT_MulFix(face_->ascender - face_->descender, scale));
  sized_.lineSkip = Ceil(FT_MulFix(face_->height, scale));
}

int Glyphs::LineHeight(int px) {
  auto it = metrics_.find(px);
  if (it == metrics_.end()) {
    Size(px);
    it = metrics_.emplace(px, sized_).first;
  }
  return it->second.lineSkip;
}

int Glyphs::FontHeight(int px) {
  LineHeight(px);
  return metrics_[px].height;
}

const Glyphs::Glyph& Glyphs::Get(char32_t c, int px) {
  auto key = std::pair(px, c);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  if (standingIn()) TakeFullFont();
  Size(px);
  FT_UInt index = FT_Get_Char_Index(face_, c);
  if (standingIn() && c != U'?' && !index) return Get(U'?', px);  // not kept: only for now
  if (!index) index = FT_Get_Char_Index(face_, U'?');
  Glyph g;
  FT_GlyphSlot slot = face_->glyph;
  if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) != 0)
    return glyphs_.emplace(key, g).first->second;
  g.advance = float(Ceil(slot->metrics.horiAdvance));
  if (Invisible(c)) return glyphs_.emplace(key, g).first->second;
  // The box the glyph will cover, as loading measures it before drawing.
  int left = slot->bitmap_left, top = slot->bitmap_top, width = int(slot->bitmap.width), rows = int(slot->bitmap.rows);
  if (left == 0 && top == 0 && width == 0 && rows == 0) {
    const FT_Glyph_Metrics& m = slot->metrics;
    left = Floor(m.horiBearingX);
    top = Floor(m.horiBearingY);
    width = Ceil(m.horiBearingX + m.width) - left;
    rows = Ceil(m.height);
  }
  const long advanceX = slot->advance.x;
  if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
    return glyphs_.emplace(key, g).first->second;
  // The picture: from the line top down the font's height (more where the
  // glyph reaches out), from the pen (or the glyph's left edge, if further
  // left) to its advance or its right edge.
  const Metrics& m = sized_;
  const int minX = std::min(0, left), maxX = std::max({0, left + width, Floor(advanceX)});
  const int minY = std::min(0, m.ascent - top), maxY = std::max(m.height, m.ascent - top + rows);
  const int w = maxX - minX, h = maxY - minY;
  if (w > 0 && h > 0) {
    std::vector<uint8_t> rgba(size_t(w) * h * 4, 255);
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 0;
    const FT_Bitmap& b = slot->bitmap;
    const int x0 = slot->bitmap_left - minX, y0 = m.ascent - slot->bitmap_top - minY;
    bool blank = true;
    for (int y = std::max(0, -y0); y < int(b.rows) && y0 + y < h; ++y)
      for (int x = std::max(0, -x0); x < int(b.width) && x0 + x < w; ++x) {
        uint8_t a = Coverage(b, x, y);
        rgba[(size_t(y0 + y) * w + x0 + x) * 4 + 3] = a;
        blank = blank && a == 0;
      }
    if (!blank) atlas_.Add(w, h, rgba.data(), &g.slot);
    ++rasterised_;
  }
  return glyphs_.emplace(key, g).first->second;
}

}  // namespace eng
