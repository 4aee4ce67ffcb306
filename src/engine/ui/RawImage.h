#pragma once
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Texture.h"

namespace eng {

// A picture showing a writable texture (its "main texture" property).
class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
};

}  // namespace eng
