/*
 * Keeps a pixel mask and rubs its alpha away along the pointer's path. Start builds the mask from
 * the cover's size; pointer down records the first point, Update paints up to the current pointer
 * while isMove holds, and pointer up paints the last stretch. ConvertSceneToUI turns screen points
 * into layer units, Brush shifts those into mask pixels and Draw clears them. Draw only sets
 * dirty_; Upload hands the result to the cover later.
 */
#include "rewards/rawImage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Ui.h"

namespace {

std::string PointText(glm::vec2 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }

// The cover's colour before any scratching: silver with a faint diagonal grain.
uint32_t CoverColour(int x, int y) {
  // The shade changes every six steps of x + y: a sum of 5 gives 180, a sum of 6 gives 190. The
  // largest channel value is 202, so no channel spills into its neighbour. Alpha sits in the low
  // byte.
  int shade = 0xb4 + ((x + y) / 6 % 2 ? 10 : 0);
  return uint32_t(shade) << 24 | uint32_t(shade + 4) << 16 | uint32_t(shade + 12) << 8 | 0xff;
}

}  // namespace

void rawImage::Awake() { mRectTransform = object().ref(); }

void rawImage::Start() {
  eng::Object* cover = image.get();
  // A cover without a rectangle gives a mask of 1 by 1, and the max below keeps both sides at one
  // pixel or more.
  glm::vec2 size = cover && cover->rect ? cover->rect->size : glm::vec2(1);
  texRender = std::make_shared<eng::Texture>(std::max(1, int(size.x)), std::max(1, int(size.y)));
  for (int y = 0; y < texRender->height(); ++y)
    for (int x = 0; x < texRender->width(); ++x) texRender->SetPixel(x, y, CoverColour(x, y));
  Reset();
}

// Sets only the alpha byte back to 255. Draw leaves the colour bytes alone, so the grain comes
// back as it was.
void rawImage::Reset() {
  if (!texRender) return;
  for (int y = 0; y < texRender->height(); ++y)
    for (int x = 0; x < texRender->width(); ++x) texRender->SetPixel(x, y, texRender->GetPixel(x, y) | 0xffu);
  dirty_ = true;
  Upload();
}

void rawImage::Upload() {
  if (!dirty_ || !texRender) return;
  dirty_ = false;
  texRender->Apply();
  if (eng::Object* cover = image.get())
    if (auto* raw = cover->Get<eng::RawImage>()) raw->texture = texRender;
}

void rawImage::Update() {
  if (isMove) OnMouseMove(engine().input().pointer);
  Upload();
}

void rawImage::OnPointer(eng::PointerKind kind, eng::PointerEvent& e) {
  if (kind == eng::kPointerDown) {
    engine().log().Info(PointText(e.position));
    start = ConvertSceneToUI(e.position);
    isMove = true;
  } else if (kind == eng::kPointerUp) {
    isMove = false;
    engine().log().Info(PointText(e.position));
    // Paints up to the release point, which Update no longer does once isMove is off.
    OnMouseMove(e.position);
    start = {0, 0};
  }
}

glm::vec2 rawImage::ConvertSceneToUI(glm::vec2 screenPoint) const {
  const eng::Object* layer = mRectTransform.get();
  eng::UiBox box;
  if (!layer || !layer->rect || !eng::BoxOf(engine(), *layer, &box)) return {0, 0};
  // The pivot is a fraction of the box. With a pivot of 0.5, a box starting at x = 100 and 200
  // wide has it at 200, so canvas x 250 is 50 local units at scale 1.
  glm::vec2 pivot = box.min + layer->rect->pivot * box.size();
  return (eng::ToCanvas(engine().screen(), screenPoint) - pivot) / box.scale;
}

void rawImage::OnMouseMove(glm::vec2 screenPoint) {
  end = ConvertSceneToUI(screenPoint);
  Brush(end);
  // The way from the previous point, brush squares half a brush apart along
  // it, so that a fast stroke leaves no gaps.
  if (start != glm::vec2(0, 0)) {
    glm::vec2 way = end - start;
    float stride = float(std::max(1, brushScale / 2));
    // The longer axis sets the count. With brushScale 4 the stride is 2, so a way of (10, 4) takes
    // 5 steps and the loop paints points 1 to 4; the end point is already painted above.
    int steps = int(std::ceil(std::max(std::abs(way.x), std::abs(way.y)) / stride));
    for (int i = 1; i < steps; ++i) Brush(start + way * (float(i) / float(steps)));
  }
  start = end;
}

void rawImage::Brush(glm::vec2 local) {
  if (!texRender) return;
  // Half the mask moves the origin from the layer's centre to the mask's corner: in a mask of 200
  // by 100, local (0, 0) becomes pixel (100, 50). This fits a layer whose pivot is its centre.
  glm::vec2 half(float(texRender->width() / 2), float(texRender->height() / 2));
  Draw(local + half, glm::vec2(float(brushScale)));
}

void rawImage::Draw(glm::vec2 corner, glm::vec2 size) {
  if (!texRender) return;
  // Clips to the mask: a corner at x = -2 with a width of 4 clears columns 0 and 1. A rectangle
  // wholly outside leaves an empty range and does not set dirty_.
  int x0 = std::max(0, int(corner.x)), x1 = std::min(texRender->width(), int(corner.x + size.x));
  int y0 = std::max(0, int(corner.y)), y1 = std::min(texRender->height(), int(corner.y + size.y));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) texRender->SetPixel(x, y, texRender->GetPixel(x, y) & ~0xffu);
  if (x0 < x1 && y0 < y1) dirty_ = true;
}

CURBSIDE_CLASS(rawImage, c.op("Reset", &rawImage::Reset););
