#include "survival/zishiying.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

void zishiying::Start() {
  GetScreenWH();
  engine().log().Info("Width=" + std::to_string(width) + "Height=" + std::to_string(height));
  // Half the screen in pixels, as canvas units: the rectangle's own measure.
  if (object().rect) object().rect->size = {eng::ToCanvasLength(engine().screen(), float(width / 2)), 0};
}

void zishiying::GetScreenWH() {
  width = engine().screen().width;
  height = engine().screen().height;
}

CURBSIDE_CLASS(zishiying, c.op("GetScreenWH", &zishiying::GetScreenWH););
