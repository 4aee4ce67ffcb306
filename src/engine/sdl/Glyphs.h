#pragma once
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/sdl/Atlas.h"

namespace eng {

// The interface font, under the assets folder, and the same font cut down to
// the characters of the game's own texts: what a browser's first download
// carries while the full font follows (web/packages.py writes it).
inline constexpr const char* kUiFont = "fonts/wqy-microhei.ttc";
inline constexpr const char* kTitleFont = "fonts/wqy-microhei-title.ttf";

// Glyphs of one font at any pixel size, each rasterised once into the atlas
// (white, coverage in alpha, so the text colour tints them). Characters the
// font lacks show as "?".
class Glyphs {
 public:
  // Null with `error` set when the font cannot be opened. Where `fontPath`
  // has not arrived yet, `standIn` (a cut-down copy of it, with the same
  // pixels) serves until it has: a character the stand-in lacks shows as "?"
  // for now, and as itself once the full font is there.
  static std::unique_ptr<Glyphs> Open(const std::string& fontPath, Atlas& atlas, std::string* error,
                                      const std::string& standIn = "");
  ~Glyphs();

  struct Glyph {
    Atlas::Slot slot;  // empty (w = 0) for blank glyphs
    float advance = 0;
  };
  // The bitmap spans the font's whole height from the line top.
  const Glyph& Get(char32_t c, int px);
  int LineHeight(int px);
  int FontHeight(int px);
  int rasterised() const { return rasterised_; }
  bool standingIn() const { return !waitingFor_.empty(); }

 private:
  Glyphs(TTF_Font* font, Atlas& atlas) : font_(font), atlas_(atlas) {}
  void Size(int px);
  void TakeFullFont();
  TTF_Font* font_;
  std::string waitingFor_;  // the full font, while the stand-in serves
  Atlas& atlas_;
  int size_ = 0;
  int rasterised_ = 0;
  std::map<std::pair<int, char32_t>, Glyph> glyphs_;
  std::map<int, std::pair<int, int>> metrics_;  // px -> line skip, font height
};

}  // namespace eng
