#pragma once
#include <glm/vec2.hpp>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Texture;
}

// The scratch cover of a ticket: a mask the size of the cover, opaque at
// first, whose alpha a finger or the mouse rubs to 0 with a square brush.
// The cover's RawImage shows the mask, so the ticket shows where it is clear.
// The mask goes up at most once a frame, however much a stroke paints.
class rawImage : public eng::Behaviour {
 public:
  eng::ObjectRef image;  // the cover: a RawImage that shows the mask
  int brushScale = 4;    // side of the square brush in mask pixels
  std::shared_ptr<eng::Texture> texRender;  // the mask; only its alpha changes
  eng::ObjectRef mRectTransform;            // the layer's own rectangle
  bool isMove = false;                      // a finger is down on the layer
  glm::vec2 start{0};                       // previous point of the stroke; (0, 0): none
  glm::vec2 end{0};                         // latest point of the stroke

  void Fields(eng::FieldVisitor& v) override {
    v("image", image);
    v("brushScale", brushScale);
    v("isMove", isMove);
    v("start", start);
    v("end", end);
  }
  void Awake() override;
  void Start() override;
  void Update() override;
  unsigned PointerEvents() const override { return eng::kPointerDown | eng::kPointerUp; }
  void OnPointer(eng::PointerKind kind, eng::PointerEvent& e) override;

  void Reset();
  // A screen point in the layer's local units (origin at its pivot), through
  // the canvas it is under; (0, 0) when it is under none.
  glm::vec2 ConvertSceneToUI(glm::vec2 screenPoint) const;
  // Clears the brush at the point and along the way from the previous one.
  void OnMouseMove(glm::vec2 screenPoint);
  // Clears the mask pixels of a rectangle (corner, size), edges toward zero.
  void Draw(glm::vec2 corner, glm::vec2 size);

 private:
  // The brush square with its lower-left corner at a local point.
  void Brush(glm::vec2 local);
  // Gives the painted pixels to the cover, once a frame at most.
  void Upload();
  bool dirty_ = false;
};
