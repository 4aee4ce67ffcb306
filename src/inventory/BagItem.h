#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

// The icon of a stack in a bag cell. Dragging it onto another cell moves
// the stack there, or swaps it with the stack already there; tapping it
// opens the use panel of its item.
class BagItem : public eng::Behaviour {
 public:
  eng::ObjectRef go;         // the icon being dragged
  eng::ObjectRef click;      // what was under the pointer at the last tap
  eng::ObjectRef oldparent;  // the cell the drag started from

  void Fields(eng::FieldVisitor& v) override {
    v("go", go);
    v("click", click);
    v("oldparent", oldparent);
  }
  unsigned PointerEvents() const override { return eng::kBeginDrag | eng::kDrag | eng::kEndDrag | eng::kPointerClick; }
  void OnPointer(eng::PointerKind kind, eng::PointerEvent& e) override;

  // Shows the picture "image/" + icon_name (none for an empty name).
  void SetIconName(const std::string& icon_name);
  // Centres the icon in its parent.
  void ResetPosition();

 private:
  eng::Image* icon() const;
  void BeginDrag(eng::PointerEvent& e);
  void Drag(eng::PointerEvent& e);
  void EndDrag(eng::PointerEvent& e);
  void Tap(eng::PointerEvent& e);
};
