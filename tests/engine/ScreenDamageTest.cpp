// The pixels a changed piece of the scene can touch, and how such pieces
// are joined into the few rectangles a frame draws again.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/sdl/ScreenDamage.h"

namespace eng {
namespace {

TEST(ScreenDamage, ABoxCoversItsProjectionAndNoMore) {
  // Looking down -z from the origin, 90 degrees across, on a 200 x 100 frame.
  glm::mat4 viewProj = glm::perspective(glm::radians(90.0f), 2.0f, 0.5f, 100.0f);
  struct Case {
    const char* what;
    glm::vec3 lo, hi;
    PixelRect want;
  };
  const Case cases[] = {
      // At depth 10 the frame is 40 wide and 20 high: x from -1 to 1 is 95..105, y 45..55, a pixel more all round.
      {"ahead", {-1, -1, -10}, {1, 1, -10}, {94, 44, 106, 56}},
      {"off the frame", {30, -1, -10}, {40, 1, -10}, {}},
      {"reaching behind the eye", {-1, -1, -10}, {1, 1, 1}, {0, 0, 200, 100}},
      {"partly off to the left", {-40, -1, -10}, {-15, 1, -10}, {0, 44, 26, 56}},
  };
  for (const Case& c : cases) EXPECT_EQ(ScreenRect(viewProj, c.lo, c.hi, 200, 100), c.want) << c.what;
}

TEST(ScreenDamage, RectsJoinIntoAFewThatCoverThemAll) {
  struct Case {
    const char* what;
    std::vector<PixelRect> rects;
    size_t most;
    std::vector<PixelRect> want;
  };
  const Case cases[] = {
      {"overlapping ones join", {{0, 0, 10, 10}, {5, 5, 20, 20}, {100, 100, 110, 110}}, 2,
       {{0, 0, 20, 20}, {100, 100, 110, 110}}},
      {"the nearest two join", {{0, 0, 10, 10}, {12, 0, 22, 10}, {200, 0, 210, 10}}, 2,
       {{0, 0, 22, 10}, {200, 0, 210, 10}}},
      {"empty ones are dropped", {{5, 5, 5, 9}, {0, 0, 4, 4}}, 2, {{0, 0, 4, 4}}},
      {"down to one", {{0, 0, 10, 10}, {50, 50, 60, 60}}, 1, {{0, 0, 60, 60}}},
      {"none", {}, 2, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(JoinRects(c.rects, c.most), c.want) << c.what;

  // Very many small ones: one rectangle round them all.
  std::vector<PixelRect> many;
  for (int i = 0; i < 100; ++i) many.push_back({i * 10, 0, i * 10 + 5, 5});
  const std::vector<PixelRect> all{{0, 0, 995, 5}};
  EXPECT_EQ(JoinRects(many, 2), all);
}

}  // namespace
}  // namespace eng
