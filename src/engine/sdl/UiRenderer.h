#pragma once
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/sdl/Atlas.h"
#include "engine/sdl/Gl.h"
#include "engine/sdl/Glyphs.h"
#include "engine/sdl/PicturePrefetch.h"
#include "engine/sdl/ScreenDamage.h"

namespace eng {

class Engine;
class Object;
class Texture;
class HostOverlay;
struct UiBox;

// What the window adds to the user interface: the text being composed with
// an input method, shown after the caret of the selected text entry.
struct UiInputState {
  std::string composition;
};

// Draws the canvases over the 3D scene: pictures, texts, raw pictures and
// the caret of the selected text entry, the gamepad's focus ring, and the host's overlay (when it
// shows) over all of it. Everything drawn from the atlas goes
// into one vertex stream; a draw call ends only where the texture changes.
// Textures are uploaded only when they changed: atlas pages when a sprite or
// glyph was added, raw pictures when their Texture's version moved on; an
// atlas page's texture has only the rows in use and grows with them.
// The quads are drawn into a layer of the screen's size only when they
// change; each frame then lays that layer over the scene, one pixel per
// pixel and only where the interface covers it, which costs a fraction of
// drawing every picture and glyph again over a scene that moves.
class UiRenderer {
 public:
  bool Init(const std::string& fontPath, const std::string& standInFont, std::string* error);
  // Pictures read ahead for the first frame (null: none); what that frame
  // does not show is dropped after it.
  void ReadAhead(std::unique_ptr<PicturePrefetch> pictures) { firstPictures_ = std::move(pictures); }
  ~UiRenderer();
  // Lays out the frame's quads and uploads the textures that changed;
  // false when the frame is exactly the last one prepared.
  bool Prepare(Engine& engine, const UiInputState& input, RenderStats& stats);
  // After a Prepare that found a change: where the prepared quads differ
  // from the last ones (pixels, GL's way up), where each changed quad was
  // and is. False when that cannot tell (another number of quads or
  // batches, an upload).
  bool Damage(std::vector<PixelRect>* out) const;
  // Draws the prepared quads over what is on the frame buffer.
  void Submit(RenderStats& stats);

 private:
  // Screen squares of this size that the interface covers are laid over the
  // scene: small, since each pixel laid over costs a software rasteriser as
  // much as a pixel of the scene (and a multiple of its 4x4 blocks).
  static constexpr int kCoverTile = 8;
  struct Vertex {
    float x, y, u, v;
    uint8_t rgba[4];
  };
  struct Batch {
    GLuint texture;
    size_t first, count;
    bool operator==(const Batch&) const = default;
  };
  struct Sprite {
    Atlas::Slot slot;
    int border = 0;
  };
  struct RawTexture {
    std::weak_ptr<Texture> texture;
    GLuint id = 0;
    unsigned version = 0;
  };
  struct Rect {  // screen pixels, y down
    float x0, y0, x1, y1;
  };

  void Quad(Rect r, Rect uv, const Color& c, GLuint texture);
  void AtlasQuad(Rect r, const Atlas::Slot& slot, Rect part, const Color& c);
  void DrawImage(Engine& engine, Object& o, const UiBox& box, Rect r);
  void DrawText(Engine& engine, Object& o, const UiBox& box, Rect r, bool caret, const std::string& composition);
  void Label(const std::u32string& text, size_t composeFrom, float pixelSize, const Color& color,
             std::string_view alignment, Rect r, bool caret, const Color& outline = {0, 0, 0, 0});
  void DrawOverlay(Engine& engine, const HostOverlay& overlay);
  void DrawFocusRing(Engine& engine, const Object& o);
  void GrowPage(GLuint texture, int had, int rows);
  void DrawRaw(Object& o, Rect r, RenderStats& stats);
  const Sprite& SpriteFor(Engine& engine, const std::string& name);
  GLuint PageTexture(size_t page);
  void Upload(RenderStats& stats);
  bool LayerFits();
  void DrawQuads(RenderStats& stats);
  void FindCover();
  // Where quads of the same layout differ from the last ones, into `changed_`.
  void FindChanges();

  GLuint program_ = 0, vao_ = 0, vbo_ = 0;
  GLint screen_ = -1, uvScale_ = -1;
  size_t capacity_ = 0;
  Atlas atlas_;
  std::unique_ptr<Glyphs> glyphs_;
  std::unique_ptr<PicturePrefetch> firstPictures_;
  std::vector<GLuint> pages_;
  std::vector<int> pageRows_;  // rows each page's texture has
  std::map<std::string, Sprite, std::less<>> sprites_;
  std::map<const Texture*, RawTexture> raws_;
  std::vector<Vertex> vertices_, lastVertices_;
  std::vector<Batch> batches_, lastBatches_;
  glm::vec2 screenSize_{0};
  GLuint layerFbo_ = 0, layerTexture_ = 0;
  int layerWidth_ = 0, layerHeight_ = 0;
  bool layerDrawn_ = false;    // the layer holds the prepared quads
  bool layerHoldsLast_ = false;  // ... or the last ones, redrawn where `changed_` says
  bool changesKnown_ = false;    // the last change found is where `changed_` says
  std::vector<PixelRect> changed_;
  std::vector<Vertex> cover_;  // where the layer goes over the scene
};

}  // namespace eng
