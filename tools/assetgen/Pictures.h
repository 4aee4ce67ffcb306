#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Painter.h"

namespace assetgen {

// The game's pictures by sprite path ("on", "image/coin", "image/item101",
// ...), each with the recipe that paints it.
struct PictureRecipe {
  std::string name;
  std::function<Picture()> paint;
};
std::vector<PictureRecipe> Pictures();

}  // namespace assetgen
