#pragma once
#include <memory>

#include "engine/Graphic.h"
#include "engine/Texture.h"

namespace eng {

// A picture showing a writable texture (its "main texture" property).
class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
};

}  // namespace eng
