#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/sdl/Atlas.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace eng {

// The interface font, under the assets folder, and the same font cut down to
// the characters of the game's own texts: what a browser's first download
// carries while the full font follows (web/packages.py writes it).
inline constexpr const char* kUiFont = "fonts/wqy-microhei.ttc";
inline constexpr const char* kTitleFont = "fonts/wqy-microhei-title.ttf";

// Glyphs of one font at any pixel size, each rasterised once into the atlas
// (white, coverage in alpha, so the text colour tints them) by FreeType.
// Characters the font lacks show as "?".
class Glyphs {
 public:
  // Null with `error` set when the font cannot be opened. Where `fontPath`
  // has not arrived yet, `standIn` (a cut-down copy of it, with the same
  // pixels) serves until it has: a character the stand-in lacks shows as "?"
  // for now, and as itself once the full font is there.
  static std::unique_ptr<Glyphs> Open(const std::string& fontPath, Atlas& atlas, std::string* error,
                                      const std::string& standIn = "");
  ~Glyphs();
  Glyphs(const Glyphs&) = delete;
  Glyphs& operator=(const Glyphs&) = delete;

  struct Glyph {
    Atlas::Slot slot;  // empty (w = 0) for blank glyphs
    float advance = 0;
  };
  // The bitmap spans the font's whole height from the line top (more where
  // the glyph reaches above or below), and its advance or more in width.
  const Glyph& Get(char32_t c, int px);
  int LineHeight(int px);
  int FontHeight(int px);
  int rasterised() const { return rasterised_; }
  bool standingIn() const { return !waitingFor_.empty(); }

 private:
  struct Metrics {
    int ascent = 0, height = 0, lineSkip = 0;
  };
  Glyphs(FT_LibraryRec_* library, FT_FaceRec_* face, Atlas& atlas) : library_(library), face_(face), atlas_(atlas) {}
  void Size(int px);
  void TakeFullFont();
  FT_LibraryRec_* library_;
  FT_FaceRec_* face_;
  std::string waitingFor_;  // the full font, while the stand-in serves
  Atlas& atlas_;
  int size_ = 0;
  int rasterised_ = 0;
  std::map<std::pair<int, char32_t>, Glyph> glyphs_;
  Metrics sized_;  // of size_
  std::map<int, Metrics> metrics_;
};

}  // namespace eng
