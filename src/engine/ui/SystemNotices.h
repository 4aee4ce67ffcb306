#pragma once
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace eng {

// Notices the device puts over the game while something is wrong with it:
// the preferences cannot be saved ("saving", also when the device's storage
// is full) or only be read ("readonly"), the device keeps nothing after this
// run ("unkept": a browser that refuses its storage), and for 5 s after a
// scene the loader refused ("scene").
// They come from the prefab "SystemNotice": a canvas whose object "box"
// holds one child per notice; the
// one that applies is shown. The notice is made when first needed, survives
// scene loads and goes when nothing is wrong any more. Without the prefab
// no notice is shown.
class SystemNotices : public System {
 public:
  void AfterUpdate(Engine& engine, float) override;

 private:
  void Show(Engine& engine, std::string_view which);
  ObjectRef notice_;
  bool unavailable_ = false;  // no usable prefab
};

}  // namespace eng
