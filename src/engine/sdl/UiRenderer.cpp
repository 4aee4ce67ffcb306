#include "engine/sdl/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/ui/Button.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceSettings.h"
#include "engine/device/HostOverlay.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEntry.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Ui.h"
#include "engine/sdl/SpriteLoader.h"
#include "engine/sdl/TextLayout.h"

namespace eng {

namespace {

const char* kVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
uniform vec2 uUvScale;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
  vUv = aUv * uUvScale;
  vColor = aColor;
}
)";

const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

constexpr float kPage = Atlas::kPageSize;
constexpr size_t kNone = std::u32string::npos;  // a label with no text being composed

// How a button shows its state on its own picture.
Color ButtonTint(Engine& engine, Object& o) {
  auto* b = o.Get<Button>();
  if (!b) return Color(1);
  if (!b->interactable) return Color(0.78f, 0.78f, 0.78f, 0.5f);
  if (b->pressed) return Color(0.78f, 0.78f, 0.78f, 1);
  Object* under = Events(engine).underPointer();
  if (under && (under == &o || under->IsDescendantOf(o))) return Color(0.96f, 0.96f, 0.96f, 1);
  return Color(1);
}

}  // namespace

bool UiRenderer::Init(const std::string& fontPath, const std::string& standInFont, std::string* error) {
  glyphs_ = Glyphs::Open(fontPath, atlas_, error, standInFont);
  if (!glyphs_) return false;
  program_ = BuildProgram(kVertex, kFragment, error);
  if (!program_) return false;
  screen_ = glGetUniformLocation(program_, "uScreen");
  uvScale_ = glGetUniformLocation(program_, "uUvScale");
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, x));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, u));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), (void*)offsetof(Vertex, rgba));
  glBindVertexArray(0);
  return true;
}

UiRenderer::~UiRenderer() {
  if (layerFbo_) glDeleteFramebuffers(1, &layerFbo_);
  if (layerTexture_) glDeleteTextures(1, &layerTexture_);
  for (GLuint t : pages_) glDeleteTextures(1, &t);
  for (auto& [key, raw] : raws_) glDeleteTextures(1, &raw.id);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (program_) glDeleteProgram(program_);
}

void UiRenderer::Quad(Rect r, Rect uv, const Color& c, GLuint texture) {
  if (batches_.empty() || batches_.back().texture != texture) batches_.push_back({texture, vertices_.size(), 0});
  uint8_t rgba[4];
  for (int i = 0; i < 4; ++i) rgba[i] = uint8_t(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255));
  auto v = [&](float x, float y, float u, float w) {
    Vertex out{x, y, u, w, {rgba[0], rgba[1], rgba[2], rgba[3]}};
    vertices_.push_back(out);
  };
  v(r.x0, r.y0, uv.x0, uv.y0);
  v(r.x1, r.y0, uv.x1, uv.y0);
  v(r.x1, r.y1, uv.x1, uv.y1);
  v(r.x0, r.y0, uv.x0, uv.y0);
  v(r.x1, r.y1, uv.x1, uv.y1);
  v(r.x0, r.y1, uv.x0, uv.y1);
  batches_.back().count += 6;
}

// `part` is the piece of the slot to show, in slot pixels.
void UiRenderer::AtlasQuad(Rect r, const Atlas::Slot& slot, Rect part, const Color& c) {
  Rect uv{(slot.x + part.x0) / kPage, (slot.y + part.y0) / kPage, (slot.x + part.x1) / kPage,
          (slot.y + part.y1) / kPage};
  Quad(r, uv, c, PageTexture(size_t(slot.page)));
}

GLuint UiRenderer::PageTexture(size_t page) {
  while (pages_.size() < atlas_.pageCount()) {
    GLuint t;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    pages_.push_back(t);
    pageRows_.push_back(0);
  }
  return pages_[page];
}

const UiRenderer::Sprite& UiRenderer::SpriteFor(Engine& engine, const std::string& name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  // Read once; a picture that cannot be shown warns once and shows the placeholder.
  SpriteImage img;
  std::string why = "does not exist";
  std::optional<SpriteImage> ahead = firstPictures_ ? firstPictures_->Take(name) : std::nullopt;
  if (ahead) img = std::move(*ahead);
  bool read = ahead || (SafeAssetName(name) && SpriteLoader::Load(engine.assets().SpritePath(name), &img, &why));
  Sprite s;
  if (read && !atlas_.Add(img.width, img.height, img.rgba.data(), &s.slot)) {
    why = "is too large (" + std::to_string(img.width) + "x" + std::to_string(img.height) + ")";
    read = false;
  }
  if (!read) {
    engine.log().Warning("picture \"" + name + "\" " + why + "; showing a placeholder");
    img = SpriteLoader::Placeholder();
    if (!atlas_.Add(img.width, img.height, img.rgba.data(), &s.slot)) s.slot = atlas_.white();
  }
  s.border = img.border;
  return sprites_.emplace(name, s).first->second;
}

void UiRenderer::DrawImage(Engine& engine, Object& o, const UiBox& box, Rect r) {
  auto* img = o.Get<Image>();
  Color c = img->color * ButtonTint(engine, o);
  if (c.a <= 0) return;
  const Sprite* s = nullptr;
  Sprite plain{atlas_.white(), 0};
  s = img->sprite.empty() ? &plain : &SpriteFor(engine, img->sprite);
  Rect whole{0, 0, float(s->slot.w), float(s->slot.h)};
  if (img->sprite.empty()) whole = {1.5f, 1.5f, 2.5f, 2.5f};  // the middle of the white patch
  float fill = std::clamp(img->fillAmount, 0.0f, 1.0f);
  if (fill < 1 || s->border <= 0) {
    if (fill <= 0) return;
    Rect part = whole;
    r.x1 = r.x0 + (r.x1 - r.x0) * fill;
    part.x1 = part.x0 + (part.x1 - part.x0) * fill;
    AtlasQuad(r, s->slot, part, c);
    return;
  }
  // Nine pieces: the corners keep their size, the edges and the middle stretch.
  float scale = CanvasScale(engine.screen()) * box.scale.x;
  float b = s->border, onScreen = b * scale;
  onScreen = std::min({onScreen, (r.x1 - r.x0) / 2, (r.y1 - r.y0) / 2});
  float xs[4] = {r.x0, r.x0 + onScreen, r.x1 - onScreen, r.x1}, ys[4] = {r.y0, r.y0 + onScreen, r.y1 - onScreen, r.y1};
  float us[4] = {0, b, s->slot.w - b, float(s->slot.w)}, vs[4] = {0, b, s->slot.h - b, float(s->slot.h)};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      AtlasQuad({xs[i], ys[j], xs[i + 1], ys[j + 1]}, s->slot, {us[i], vs[j], us[i + 1], vs[j + 1]}, c);
}

void UiRenderer::DrawText(Engine& engine, Object& o, const UiBox& box, Rect r, bool caret,
                          const std::string& composition) {
  auto* t = o.Get<Text>();
  if (t->color.a <= 0 || (t->text.empty() && !caret)) return;
  std::u32string text = DecodeUtf8(t->text);
  size_t composeFrom = text.size();
  if (caret) text += DecodeUtf8(composition);
  // The caret blinks at the end of the text, twice a second.
  bool caretOn = caret && std::fmod(engine.time().unscaledTime, 1.0) < 0.5;
  // Larger text (the device setting) is a fifth larger.
  float larger = DeviceSettings::On(engine.prefs(), DeviceSettings::kLargeText) ? 1.2f : 1.0f;
  Label(text, composeFrom, t->fontSize * larger * CanvasScale(engine.screen()) * box.scale.y, t->color, t->alignment,
        r, caretOn, t->outline);
}

void UiRenderer::Label(const std::u32string& text, size_t composeFrom, float want, const Color& color,
                       std::string_view alignment, Rect r, bool caret, const Color& outline) {
  // Glyphs are made at the size they show on screen, so they stay sharp.
  if (want < 1) return;
  int px = 0;
  float k = 1, lineH = 0, fontH = 0;
  auto advance = [&](char32_t c) { return glyphs_->Get(c, px).advance * k; };
  std::vector<TextLine> lines;
  // Only the lines that fit the box (at least one) are laid out and drawn; a
  // text cut short there (a longer language, larger text) is made smaller,
  // down to two thirds of its size, until it fits.
  for (float smallest = want * 0.66f;; want = std::max(smallest, want * 0.92f)) {
    px = std::clamp(int(std::lround(want)), 4, 160);
    k = want / px;
    lineH = glyphs_->LineHeight(px) * k;
    fontH = glyphs_->FontHeight(px) * k;
    const auto fit = std::max<size_t>(1, size_t(std::max(0.0f, (r.y1 - r.y0) / lineH)));
    lines = WrapText(text, advance, r.x1 - r.x0, fit);
    bool cut = !lines.empty() && lines.back().end < text.size() && text.find_first_not_of(U" \n", lines.back().end) != std::u32string::npos;
    if (!cut || want <= smallest) break;
  }
  float y = (r.y0 + r.y1) / 2 - lineH * lines.size() / 2 + (lineH - fontH) / 2;
  const Rect plain{1.5f, 1.5f, 2.5f, 2.5f};  // the middle of the white patch
  float penX = r.x0, penY = y;
  for (const TextLine& line : lines) {
    float x = alignment == "left" ? r.x0 : alignment == "right" ? r.x1 - line.width : (r.x0 + r.x1 - line.width) / 2;
    for (size_t i = line.begin; i < line.end; ++i) {
      const Glyphs::Glyph& g = glyphs_->Get(text[i], px);
      if (g.slot.w > 0) {
        const Rect part{0, 0, float(g.slot.w), float(g.slot.h)};
        // An outline: the glyph in the outline colour eight times round, then on top.
        if (outline.a > 0) {
          float o = std::max(1.0f, want / 14);
          for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
              if (dx || dy)
                AtlasQuad({x + dx * o, y + dy * o, x + dx * o + g.slot.w * k, y + dy * o + g.slot.h * k}, g.slot, part,
                          {outline.r, outline.g, outline.b, outline.a * color.a});
        }
        AtlasQuad({x, y, x + g.slot.w * k, y + g.slot.h * k}, g.slot, part, color);
      }
      if (i >= composeFrom)  // text still being composed is underlined
        AtlasQuad({x, y + fontH, x + g.advance * k, y + fontH + std::max(1.0f, want / 16)}, atlas_.white(), plain,
                  color);
      x += g.advance * k;
    }
    penX = x;
    penY = y;
    y += lineH;
  }
  if (caret) AtlasQuad({penX, penY, penX + std::max(1.0f, want / 14), penY + fontH}, atlas_.white(), plain, color);
}

// The host's overlay over everything: its rectangles and centred texts.
// Round the control the d-pad chose: a bright band between two dark ones,
// just outside its box, so it reads on light and dark screens alike.
void UiRenderer::DrawFocusRing(Engine& engine, const Object& o) {
  UiBox box;
  if (!BoxOf(engine, o, &box)) return;
  const ScreenSize& screen = engine.screen();
  float unit = std::max(1.0f, CanvasScale(screen));
  glm::vec2 lo = ToScreen(screen, box.min), hi = ToScreen(screen, box.max);
  Rect r{lo.x, hi.y, hi.x, lo.y};
  struct Band {
    float out, width;
    Color color;
  } constexpr kBands[] = {{11, 3, {0.08f, 0.06f, 0.1f, 0.9f}}, {8, 5, {1, 0.83f, 0.18f, 1}}, {3, 2, {0.08f, 0.06f, 0.1f, 0.9f}}};
  const Atlas::Slot& white = atlas_.white();
  Rect middle{1.5f, 1.5f, 2.5f, 2.5f};
  for (const Band& b : kBands) {
    float g = b.out * unit, w = b.width * unit;
    Rect outer{r.x0 - g, r.y0 - g, r.x1 + g, r.y1 + g};
    AtlasQuad({outer.x0, outer.y0, outer.x1, outer.y0 + w}, white, middle, b.color);
    AtlasQuad({outer.x0, outer.y1 - w, outer.x1, outer.y1}, white, middle, b.color);
    AtlasQuad({outer.x0, outer.y0 + w, outer.x0 + w, outer.y1 - w}, white, middle, b.color);
    AtlasQuad({outer.x1 - w, outer.y0 + w, outer.x1, outer.y1 - w}, white, middle, b.color);
  }
}

void UiRenderer::DrawOverlay(Engine& engine, const HostOverlay& overlay) {
  const ScreenSize& screen = engine.screen();
  const Rect plain{1.5f, 1.5f, 2.5f, 2.5f};
  float s = CanvasScale(screen);
  for (const HostOverlay::Shape& shape : overlay.Shapes(screen)) {
    glm::vec2 lo = ToScreen(screen, shape.min), hi = ToScreen(screen, shape.max);
    Rect r{lo.x, hi.y, hi.x, lo.y};
    if (shape.text.empty()) AtlasQuad(r, atlas_.white(), plain, shape.color);
    else Label(DecodeUtf8(shape.text), kNone, shape.textSize * s, shape.color, "center", r, false);
  }
}

void UiRenderer::DrawRaw(Object& o, Rect r, RenderStats& stats) {
  auto* raw = o.Get<RawImage>();
  if (!raw->texture || raw->color.a <= 0) return;
  const Texture& tex = *raw->texture;
  RawTexture& entry = raws_[&tex];
  if (entry.texture.lock() != raw->texture) {  // a new texture, perhaps at a freed one's address
    if (!entry.id) glGenTextures(1, &entry.id);
    entry.texture = raw->texture;
    entry.version = 0;
  }
  glBindTexture(GL_TEXTURE_2D, entry.id);
  if (entry.version != tex.version()) {
    // Texture pixels are 0xRRGGBBAA numbers; GL wants R, G, B, A bytes.
    std::vector<uint8_t> bytes(tex.pixels().size() * 4);
    for (size_t i = 0; i < tex.pixels().size(); ++i) {
      uint32_t p = tex.pixels()[i];
      bytes[i * 4] = uint8_t(p >> 24), bytes[i * 4 + 1] = uint8_t(p >> 16);
      bytes[i * 4 + 2] = uint8_t(p >> 8), bytes[i * 4 + 3] = uint8_t(p);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex.width(), tex.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    entry.version = tex.version();
    ++stats.textureUploads;
  }
  // Row 0 of a texture is its bottom row.
  Quad(r, {0, 1, 1, 0}, raw->color, entry.id);
}

// Gives `texture` `rows` rows (of the page's width), keeping the `had` rows
// it had: they are copied through a second texture, since only the texture
// holds them.
void UiRenderer::GrowPage(GLuint texture, int had, int rows) {
  GLuint keep = 0, fbo = 0;
  GLint previous = 0;
  if (had > 0) {
    glGenTextures(1, &keep);
    glGenFramebuffers(1, &fbo);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindTexture(GL_TEXTURE_2D, keep);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Atlas::kPageSize, had, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, Atlas::kPageSize, had);
  }
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Atlas::kPageSize, rows, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  if (had > 0) {
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, keep, 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, Atlas::kPageSize, had);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(previous));
    glDeleteFramebuffers(1, &fbo);
    glDeleteTextures(1, &keep);
  }
}

void UiRenderer::Upload(RenderStats& stats) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  for (size_t i = 0; i < atlas_.pageCount(); ++i) {
    Atlas::Page& page = atlas_.page(i);
    if (!page.dirty()) continue;
    GLuint texture = PageTexture(i);
    // The texture has the rows the page has so far; it grows with them.
    if (page.rows > pageRows_[i]) {
      GrowPage(texture, pageRows_[i], page.rows);
      pageRows_[i] = page.rows;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    for (const Atlas::Pending& p : page.pending)
      glTexSubImage2D(GL_TEXTURE_2D, 0, p.x, p.y, p.w, p.h, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
    std::vector<Atlas::Pending>().swap(page.pending);
    ++stats.textureUploads;
  }
}

bool UiRenderer::Prepare(Engine& engine, const UiInputState& input, RenderStats& stats) {
  std::swap(vertices_, lastVertices_);
  std::swap(batches_, lastBatches_);
  vertices_.clear();
  batches_.clear();
  const int uploads = stats.textureUploads;
  for (auto it = raws_.begin(); it != raws_.end();) {  // textures no longer alive
    if (it->second.texture.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = raws_.erase(it);
    } else {
      ++it;
    }
  }
  Object* caretAt = nullptr;
  if (Object* sel = Events(engine).selected())
    if (auto* entry = sel->Get<TextEntry>(); entry && entry->interactable) caretAt = entry->textComponent.get();

  const ScreenSize& screen = engine.screen();
  glActiveTexture(GL_TEXTURE0);
  WalkUi(engine, [&](Object& o, const UiBox& box) {
    glm::vec2 lo = ToScreen(screen, box.min), hi = ToScreen(screen, box.max);
    Rect r{lo.x, hi.y, hi.x, lo.y};
    // A button held down, and all on it, gives a little under the finger.
    for (Object* p = &o; p; p = p->parent())
      if (auto* b = p->Get<Button>(); b && b->pressed) {
        UiBox pressedBox;
        if (!BoxOf(engine, *p, &pressedBox)) break;
        glm::vec2 c = ToScreen(screen, (pressedBox.min + pressedBox.max) / 2.0f);
        constexpr float kGive = 0.93f;
        r = {c.x + (r.x0 - c.x) * kGive, c.y + (r.y0 - c.y) * kGive, c.x + (r.x1 - c.x) * kGive,
             c.y + (r.y1 - c.y) * kGive};
        break;
      }
    if (o.Get<Image>()) DrawImage(engine, o, box, r);
    if (o.Get<RawImage>()) DrawRaw(o, r, stats);
    if (o.Get<Text>()) DrawText(engine, o, box, r, &o == caretAt, input.composition);
  });
  if (Object* focused = Events(engine).focused()) DrawFocusRing(engine, *focused);
  if (HostOverlay* overlay = engine.overlay(); overlay && overlay->Showing()) DrawOverlay(engine, *overlay);
  Upload(stats);
  firstPictures_.reset();
  screenSize_ = {float(screen.width), float(screen.height)};
  // The same quads in the same batches, with no new texture: what changed
  // is where quads differ.
  const bool sameShape =
      stats.textureUploads == uploads && vertices_.size() == lastVertices_.size() && batches_ == lastBatches_;
  // (An empty frame has no vertex storage to compare.)
  bool changed = !sameShape || (!vertices_.empty() && std::memcmp(vertices_.data(), lastVertices_.data(),
                                                                  vertices_.size() * sizeof(Vertex)) != 0);
  if (changed) {
    changed_.clear();
    changesKnown_ = sameShape;
    if (sameShape) FindChanges();
    // The layer still holds the last quads where none changed.
    layerHoldsLast_ = layerDrawn_ && changesKnown_;
    layerDrawn_ = false;
  }
  return changed;
}

void UiRenderer::FindChanges() {
  const int w = int(screenSize_.x), h = int(screenSize_.y);
  auto rect = [&](const Vertex* q) {  // the six vertices of a quad; y down
    float x0 = std::min(q[0].x, q[2].x), x1 = std::max(q[0].x, q[2].x);
    float y0 = std::min(q[0].y, q[2].y), y1 = std::max(q[0].y, q[2].y);
    return PixelRect::Around(x0, float(h) - y1, x1, float(h) - y0, w, h);
  };
  for (size_t i = 0; i + 5 < vertices_.size(); i += 6)
    if (std::memcmp(&vertices_[i], &lastVertices_[i], 6 * sizeof(Vertex)) != 0) {
      changed_.push_back(rect(&vertices_[i]));
      changed_.push_back(rect(&lastVertices_[i]));
    }
}

bool UiRenderer::Damage(std::vector<PixelRect>* out) const {
  if (!changesKnown_) return false;
  out->insert(out->end(), changed_.begin(), changed_.end());
  return true;
}

// A layer texture of the screen's size, with a frame buffer to draw into
// it; false where the context cannot draw into a texture.
bool UiRenderer::LayerFits() {
  int w = int(screenSize_.x), h = int(screenSize_.y);
  if (layerFbo_ && w == layerWidth_ && h == layerHeight_) return true;
  if (!layerFbo_) {
    glGenFramebuffers(1, &layerFbo_);
    glGenTextures(1, &layerTexture_);
  }
  GLint previous = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
  glBindTexture(GL_TEXTURE_2D, layerTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, layerFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layerTexture_, 0);
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
  layerWidth_ = w;
  layerHeight_ = h;
  layerDrawn_ = layerHoldsLast_ = false;
  if (!complete) {
    glDeleteFramebuffers(1, &layerFbo_);
    glDeleteTextures(1, &layerTexture_);
    layerFbo_ = layerTexture_ = 0;
  }
  return complete;
}

void UiRenderer::DrawQuads(RenderStats& stats) {
  for (const Batch& b : batches_) {
    // Atlas coordinates are fractions of a whole page; its texture may be shorter.
    float vScale = 1;
    if (auto page = std::find(pages_.begin(), pages_.end(), b.texture); page != pages_.end())
      vScale = kPage / float(std::max(1, pageRows_[size_t(page - pages_.begin())]));
    glUniform2f(uvScale_, 1, vScale);
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glDrawArrays(GL_TRIANGLES, GLint(b.first), GLsizei(b.count));
    ++stats.drawCalls;
  }
}

// The squares of the screen that some visible quad touches, as rectangles:
// runs along each row of squares, each carried on down the rows below that
// have the same run. The layer is laid over these alone.
void UiRenderer::FindCover() {
  cover_.clear();
  const int columns = (layerWidth_ + kCoverTile - 1) / kCoverTile, rows = (layerHeight_ + kCoverTile - 1) / kCoverTile;
  std::vector<uint8_t> covered(size_t(columns) * rows, 0);
  auto square = [](float v, int limit) { return std::clamp(int(std::floor(v / kCoverTile)), 0, limit - 1); };
  for (size_t i = 0; i + 5 < vertices_.size(); i += 6) {
    const Vertex &a = vertices_[i], &c = vertices_[i + 2];
    if (a.rgba[3] == 0) continue;
    float x0 = std::min(a.x, c.x), x1 = std::max(a.x, c.x), y0 = std::min(a.y, c.y), y1 = std::max(a.y, c.y);
    if (x1 <= 0 || y1 <= 0 || x0 >= float(layerWidth_) || y0 >= float(layerHeight_) || x0 == x1 || y0 == y1) continue;
    for (int y = square(y0, rows); y <= square(y1, rows); ++y)
      for (int x = square(x0, columns); x <= square(x1, columns); ++x) covered[size_t(y) * columns + x] = 1;
  }
  const float w = float(layerWidth_), h = float(layerHeight_);
  struct Run {
    int x0, x1, y0;  // squares [x0, x1) from row y0 on
  };
  auto lay = [&](const Run& r, int y1) {
    float x0 = float(r.x0 * kCoverTile), x1 = std::min(w, float(r.x1 * kCoverTile));
    float y0 = float(r.y0 * kCoverTile), y1px = std::min(h, float(y1 * kCoverTile));
    // Row 0 of the layer is the bottom of the screen.
    auto v = [&](float px, float py) { cover_.push_back({px, py, px / w, 1 - py / h, {255, 255, 255, 255}}); };
    v(x0, y0), v(x1, y0), v(x1, y1px), v(x0, y0), v(x1, y1px), v(x0, y1px);
  };
  std::vector<Run> above, row;
  for (int y = 0; y <= rows; ++y) {
    row.clear();
    for (int x = 0; y < rows && x < columns;) {
      if (!covered[size_t(y) * columns + x]) {
        ++x;
        continue;
      }
      int end = x;
      while (end < columns && covered[size_t(y) * columns + end]) ++end;
      row.push_back({x, end, y});
      x = end;
    }
    // Both lists go left to right: a run of the row above goes on in this
    // row's run of the same ends, or ends here.
    size_t at = 0;
    for (const Run& r : above) {
      while (at < row.size() && row[at].x0 < r.x0) ++at;
      if (at < row.size() && row[at].x0 == r.x0 && row[at].x1 == r.x1) row[at].y0 = r.y0;
      else lay(r, y);
    }
    std::swap(above, row);
  }
}

void UiRenderer::Submit(RenderStats& stats) {
  if (vertices_.empty()) return;

  bool layer = LayerFits();
  glUseProgram(program_);
  glUniform2f(screen_, screenSize_.x, screenSize_.y);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  if (!layer || !layerDrawn_) {
    if (vertices_.size() > capacity_) {
      capacity_ = vertices_.size() * 2;
      glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_ * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data());
  }
  if (!layer) {  // straight onto the scene
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawQuads(stats);
    glBindVertexArray(0);
    return;
  }
  if (!layerDrawn_) {
    // The layer keeps its colours multiplied by their cover, so that laying
    // it over the scene blends as drawing each quad onto the scene would.
    // Where it holds the last quads, only the places that changed are drawn
    // again, each with every quad (under the scissor, kept as it was).
    GLint previous = 0, box[4];
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glGetIntegerv(GL_SCISSOR_BOX, box);
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, layerFbo_);
    glClearColor(0, 0, 0, 0);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (!layerHoldsLast_) {
      glDisable(GL_SCISSOR_TEST);
      glClear(GL_COLOR_BUFFER_BIT);
      DrawQuads(stats);
    } else {
      glEnable(GL_SCISSOR_TEST);
      for (const PixelRect& r : JoinRects(changed_, 2)) {
        glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
        glClear(GL_COLOR_BUFFER_BIT);
        DrawQuads(stats);
      }
    }
    if (scissored) glEnable(GL_SCISSOR_TEST);
    else glDisable(GL_SCISSOR_TEST);
    glScissor(box[0], box[1], box[2], box[3]);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    FindCover();
    // The cover goes after the quads in the same buffer.
    size_t total = vertices_.size() + cover_.size();
    if (total > capacity_) {
      capacity_ = total * 2;
      glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_ * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
      glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data());
    }
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(vertices_.size() * sizeof(Vertex)),
                    GLsizeiptr(cover_.size() * sizeof(Vertex)), cover_.data());
    layerDrawn_ = true;
  }
  if (!cover_.empty()) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUniform2f(uvScale_, 1, 1);
    glBindTexture(GL_TEXTURE_2D, layerTexture_);
    glDrawArrays(GL_TRIANGLES, GLint(vertices_.size()), GLsizei(cover_.size()));
    ++stats.drawCalls;
  }
  glBindVertexArray(0);
}

}  // namespace eng
