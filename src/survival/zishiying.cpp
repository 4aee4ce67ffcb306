#include "survival/zishiying.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

void zishiying::Start() {
  GetScreenWH();
  engine().log().Info("Width=" + std::to_string(width) + "Height=" + std::to_string(height));
  if (object().rect) object().rect->size = {float(width / 2), 0};
}

void zishiying::GetScreenWH() {
  width = engine().screen().width;
  height = engine().screen().height;
}

CURBSIDE_CLASS(zishiying, c.op("GetScreenWH", &zishiying::GetScreenWH););
