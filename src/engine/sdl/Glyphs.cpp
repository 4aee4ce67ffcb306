#include "engine/sdl/Glyphs.h"

#include <filesystem>
#include <vector>

namespace eng {

std::unique_ptr<Glyphs> Glyphs::Open(const std::string& fontPath, Atlas& atlas, std::string* error,
                                     const std::string& standIn) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    *error = std::string("text: ") + TTF_GetError();
    return nullptr;
  }
  std::error_code ec;
  bool useStandIn = !standIn.empty() && !std::filesystem::exists(fontPath, ec) && std::filesystem::exists(standIn, ec);
  TTF_Font* font = TTF_OpenFont((useStandIn ? standIn : fontPath).c_str(), 16);
  if (!font) {
    *error = "text: cannot open font " + fontPath + ": " + TTF_GetError();
    return nullptr;
  }
  std::unique_ptr<Glyphs> glyphs(new Glyphs(font, atlas));
  if (useStandIn) glyphs->waitingFor_ = fontPath;
  return glyphs;
}

Glyphs::~Glyphs() { TTF_CloseFont(font_); }

// The glyphs made so far stay: the stand-in draws them as the full font does.
void Glyphs::TakeFullFont() {
  std::error_code ec;
  if (!std::filesystem::exists(waitingFor_, ec)) return;
  if (TTF_Font* full = TTF_OpenFont(waitingFor_.c_str(), 16)) {
    TTF_CloseFont(font_);
    font_ = full;
    size_ = 0;
  }
  waitingFor_.clear();
}

void Glyphs::Size(int px) {
  if (px != size_) TTF_SetFontSize(font_, px);
  size_ = px;
}

int Glyphs::LineHeight(int px) {
  auto it = metrics_.find(px);
  if (it == metrics_.end()) {
    Size(px);
    it = metrics_.emplace(px, std::pair(TTF_FontLineSkip(font_), TTF_FontHeight(font_))).first;
  }
  return it->second.first;
}

int Glyphs::FontHeight(int px) {
  LineHeight(px);
  return metrics_[px].second;
}

const Glyphs::Glyph& Glyphs::Get(char32_t c, int px) {
  auto key = std::pair(px, c);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  if (standingIn()) TakeFullFont();
  Size(px);
  if (standingIn() && c != U'?' && !TTF_GlyphIsProvided32(font_, c)) return Get(U'?', px);  // not kept: only for now
  Glyph g;
  Uint32 code = TTF_GlyphIsProvided32(font_, c) ? c : U'?';
  int minx, maxx, miny, maxy, advance = 0;
  if (TTF_GlyphMetrics32(font_, code, &minx, &maxx, &miny, &maxy, &advance) == 0) g.advance = float(advance);
  SDL_Surface* drawn = TTF_RenderGlyph32_Blended(font_, code, SDL_Color{255, 255, 255, 255});
  SDL_Surface* s = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;  // RGBA bytes
  if (s && s->w > 0 && s->h > 0) {
    std::vector<uint8_t> rgba(size_t(s->w) * s->h * 4);
    bool blank = true;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch + size_t(x) * 4;
        uint8_t* q = &rgba[(size_t(y) * s->w + x) * 4];
        q[0] = q[1] = q[2] = 255;
        q[3] = p[3];
        blank = blank && p[3] == 0;
      }
    if (!blank) atlas_.Add(s->w, s->h, rgba.data(), &g.slot);
    ++rasterised_;
  }
  SDL_FreeSurface(s);
  SDL_FreeSurface(drawn);
  return glyphs_.emplace(key, g).first->second;
}

}  // namespace eng
