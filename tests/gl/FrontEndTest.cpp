// The off-screen front end drawing real frames: what ends up where on the
// screen, how many draw calls a busy frame takes, and that textures go up
// only when they changed. Skipped where no GL context can be made.
#include <fmt/format.h>
#include <gtest/gtest.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cstring>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <regex>

#include "engine/core/Backend.h"
#include "engine/world/Camera.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/world/Light.h"
#include "engine/world/MeshRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/ProgramBinaryFile.h"
#include "../support/TestEngine.h"

namespace eng::testutil {
namespace {

int Stat(const Backend& b, const std::string& key) {
  std::smatch m;
  std::string s = b.Stats();
  if (!std::regex_search(s, m, std::regex(key + "=([0-9]+)"))) return -1;
  return std::stoi(m[1]);
}

struct Shot {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  glm::ivec3 At(int x, int y) const {
    const uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
    return {p[0], p[1], p[2]};
  }
};

class FrontEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    backend = CreateBackend("offscreen", BackendOptions{.assetsRoot = CURBSIDE_ASSETS}, &error);
    if (!backend) GTEST_SKIP() << "no off-screen GL here: " << error;
  }
  Engine& e() { return *t.engine; }
  Shot Take() {
    std::string path = dir / "shot.png", error;
    EXPECT_TRUE(backend->Screenshot(e(), path, &error)) << error;
    Shot s;
    int n;
    uint8_t* px = stbi_load(path.c_str(), &s.w, &s.h, &n, 4);
    EXPECT_TRUE(px);
    if (px) s.rgba.assign(px, px + size_t(s.w) * s.h * 4);
    stbi_image_free(px);
    return s;
  }
  TestAssets assets;
  TestEngine t{assets.root()};
  TempDir dir;
  std::unique_ptr<Backend> backend;
};

// A red box straight ahead and a blue one to the right; a green square in
// the bottom-left corner of the interface.
const char* kScene = R"({"objects": [
  {"name": "cam", "position": [0, 0, -5], "components": [{"class": "Camera", "clearColor": [0, 0, 0, 1]}]},
  {"name": "red", "components": [{"class": "MeshRenderer", "mesh": "box", "color": [1, 0, 0, 1]}]},
  {"name": "blue", "position": [2, 0, 0], "components": [{"class": "MeshRenderer", "mesh": "sphere", "color": [0, 0, 1, 1]}]},
  {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, "components": [{"class": "Canvas"}],
   "children": [{"name": "square", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [100, 100]},
                 "components": [{"class": "Image", "color": [0, 1, 0, 1]}]}]}
]})";

TEST_F(FrontEnd, SceneAndInterfaceLandWhereTheyShould) {
  assets.Scene("s", kScene);
  ASSERT_TRUE(e().LoadSceneNow("s", nullptr));
  t.Frames(1);
  Shot s = Take();
  ASSERT_EQ(s.w, 1280);
  ASSERT_EQ(s.h, 720);
  glm::ivec3 centre = s.At(640, 360);
  EXPECT_GT(centre.r, 100);  // lit red, not mirrored or culled away
  EXPECT_LT(centre.b, 30);
  // +x is on the right of the screen.
  int blueX = -1;
  for (int x = 0; x < s.w; ++x)
    if (s.At(x, 360).b > 100) blueX = x;
  EXPECT_GT(blueX, 800);
  EXPECT_EQ(s.At(50, 720 - 50), glm::ivec3(0, 255, 0));  // canvas origin: bottom left
  EXPECT_EQ(s.At(150, 720 - 50), glm::ivec3(0, 0, 0));
}

// Linked programs kept by one run (in the user's cache folder) are loaded by
// the next instead of compiled, and draw the same; one the driver refuses
// is compiled anew and kept again.
TEST_F(FrontEnd, ProgramsKeptByOneRunDrawTheSameInTheNext) {
  assets.Scene("s", kScene);
  ASSERT_TRUE(e().LoadSceneNow("s", nullptr));
  t.Frames(1);
  const char* was = std::getenv("XDG_CACHE_HOME");
  const std::string saved = was ? was : "", cache = dir / "cache", folder = cache + "/curbside/programs";
  setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  auto files = [&] {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(folder, ec)) out.push_back(f.path());
    std::sort(out.begin(), out.end());
    return out;
  };
  auto read = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  std::string error;
  backend = CreateBackend("offscreen", BackendOptions{.assetsRoot = CURBSIDE_ASSETS}, &error);
  ASSERT_TRUE(backend) << error;
  const Shot compiled = Take();
  const auto kept = files();
  ASSERT_EQ(kept.size(), 3u);  // the interface's, the world's and the sky's
  // Whole as a file, but nothing the driver can read.
  std::ofstream(kept[0], std::ios::binary) << WriteProgramBinaryFile({1, "not a program"});

  backend = CreateBackend("offscreen", BackendOptions{.assetsRoot = CURBSIDE_ASSETS}, &error);
  ASSERT_TRUE(backend) << error;
  EXPECT_TRUE(Take().rgba == compiled.rgba);
  EXPECT_EQ(files(), kept);
  EXPECT_TRUE(ReadProgramBinaryFile(read(kept[0])));  // written again whole
  if (was) setenv("XDG_CACHE_HOME", saved.c_str(), 1);
  else unsetenv("XDG_CACHE_HOME");
}

TEST_F(FrontEnd, DrawingAndHitTestingAgreeAtAnyWindowSize) {
  assets.Scene("s", kScene);
  ASSERT_TRUE(e().LoadSceneNow("s", nullptr));
  e().screen() = {1000, 900};  // narrower than 16:9: the canvas scales by width
  t.Frames(1);
  Shot s = Take();
  ASSERT_EQ(s.w, 1000);
  int right = 0, top = s.h;
  for (int x = 0; x < s.w; ++x)
    if (s.At(x, s.h - 2).g == 255) right = x;
  for (int y = s.h - 1; y >= 0; --y)
    if (s.At(2, y).g == 255) top = y;
  const float scale = 1000.0f / 1280;
  EXPECT_NEAR(right, 100 * scale, 1.5);
  EXPECT_NEAR(s.h - top, 100 * scale, 1.5);
  Object* square = e().Find("Canvas/square");
  EXPECT_EQ(Events(e()).Raycast({right - 1.0f, s.h - 2.0f}), square);
  EXPECT_EQ(Events(e()).Raycast({right + 2.0f, s.h - 2.0f}), nullptr);
}

TEST_F(FrontEnd, RawPicturesUploadOnlyWhenChanged) {
  assets.Scene("s", R"({"objects": [
    {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, "components": [{"class": "Canvas"}],
     "children": [{"name": "raw", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [200, 100]},
                   "components": [{"class": "RawImage"}]}]}]})");
  ASSERT_TRUE(e().LoadSceneNow("s", nullptr));
  auto* raw = e().Find("Canvas/raw")->Get<RawImage>();
  raw->texture = std::make_shared<Texture>(2, 1, 0xff0000ffu);
  raw->texture->SetPixel(1, 0, 0x0000ffffu);
  t.Frames(1);
  backend->Render(e());
  int first = Stat(*backend, "texture_uploads");
  EXPECT_GE(first, 1);
  backend->Render(e());
  EXPECT_EQ(Stat(*backend, "texture_uploads"), 0);
  raw->texture->SetPixel(0, 0, 0x00ff00ffu);
  raw->texture->Apply();
  raw->texture->Apply();
  backend->Render(e());
  EXPECT_EQ(Stat(*backend, "texture_uploads"), 1);
  Shot s = Take();
  EXPECT_EQ(s.At(20, 720 - 50), glm::ivec3(0, 255, 0));  // the left texel, as changed
  EXPECT_EQ(s.At(180, 720 - 50), glm::ivec3(0, 0, 255));
  // A new texture in place of the old one is uploaded too.
  raw->texture = std::make_shared<Texture>(2, 1, 0xffffffffu);
  backend->Render(e());
  EXPECT_EQ(Stat(*backend, "texture_uploads"), 1);
}

TEST_F(FrontEnd, UnknownPicturesWarnOncePerName) {
  assets.Scene("s", R"({"objects": [
    {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, "components": [{"class": "Canvas"}],
     "children": [
       {"name": "a", "rect": {"anchor": [0, 0], "pivot": [0, 0]}, "components": [{"class": "Image", "sprite": "image/nothing"}]},
       {"name": "b", "rect": {"anchor": [1, 1], "pivot": [1, 1]}, "components": [{"class": "Image", "sprite": "image/nothing"}]}]}]})");
  ASSERT_TRUE(e().LoadSceneNow("s", nullptr));
  t.Frames(1);
  backend->Render(e());
  backend->Render(e());
  uint64_t cursor = 0;
  int warnings = 0;
  for (auto& l : t.log.Since(cursor)) warnings += l.text.find("image/nothing") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

TEST_F(FrontEnd, TheDemoSceneDrawsInFewCallsAndIdleFramesUploadNothing) {
  TestEngine demo;  // the game's own assets
  ASSERT_TRUE(demo.engine->LoadSceneNow("FrontEndDemo", nullptr));
  demo.Frames(2);
  backend->Render(*demo.engine);
  EXPECT_GT(Stat(*backend, "texture_uploads"), 0);
  // The first frame is drawn whole.
  EXPECT_LE(Stat(*backend, "draw_calls"), 30) << backend->Stats();
  EXPECT_GE(Stat(*backend, "draw_calls"), 6) << backend->Stats();  // five solid meshes and glass, then the interface
  demo.Frames(1);
  backend->Render(*demo.engine);
  EXPECT_LE(Stat(*backend, "draw_calls"), 30) << backend->Stats();
  EXPECT_EQ(Stat(*backend, "texture_uploads"), 0) << backend->Stats();
}

// A window shows a still picture without drawing it again: a frame is drawn
// only when the scene, the interface or the size changed, or when asked.
TEST_F(FrontEnd, AFrameLikeTheLastIsNotDrawnAgain) {
  assets.Scene("s", kScene);
  ASSERT_TRUE(e().LoadSceneNow("s", nullptr));
  t.Frames(1);
  backend->Render(e());  // the off-screen context and frame buffer, current
  std::string error;
  auto r = FrameRenderer::Create(CURBSIDE_ASSETS, nullptr, &error);
  ASSERT_TRUE(r) << error;
  EXPECT_TRUE(r->Render(e(), {}, false));
  EXPECT_FALSE(r->Render(e(), {}, false));
  EXPECT_TRUE(r->Render(e(), {}, true));

  e().Find("red")->localPosition.y += 0.5f;
  EXPECT_TRUE(r->Render(e(), {}, false));
  EXPECT_FALSE(r->Render(e(), {}, false));
  e().Find("Canvas/square")->Get<Image>()->color = Color(1, 0, 0, 1);
  EXPECT_TRUE(r->Render(e(), {}, false));
  EXPECT_FALSE(r->Render(e(), {}, false));
  e().screen() = {640, 360};
  EXPECT_TRUE(r->Render(e(), {}, false));
  EXPECT_FALSE(r->Render(e(), {}, false));
  UiInputState composing;
  composing.composition = "x";  // no entry is selected: nothing shows it
  EXPECT_FALSE(r->Render(e(), composing, false));
}

// A batch's instance buffer follows the batch as it grows past what it holds
// and shrinks again: every frame shows what a renderer drawing it first shows.
TEST_F(FrontEnd, BatchesThatGrowAndShrinkDrawEveryInstance) {
  std::string scene = R"({"objects": [
    {"name": "cam", "position": [0, 0, -30], "components": [{"class": "Camera", "clearColor": [0, 0, 0, 1]}]})";
  constexpr int kBoxes = 200;
  for (int i = 0; i < kBoxes; ++i)
    scene += ",\n{\"name\": \"b" + std::to_string(i) + "\", \"position\": [" + std::to_string(i % 20 * 1.5 - 14.25) + ", " +
             std::to_string(i / 20 * 1.5 - 6.75) + R"(, 0], "scale": [0.8, 0.8, 0.8],
             "components": [{"class": "MeshRenderer", "mesh": "box", "color": [1, 0.5, 0.2, 1]}]})";
  assets.Scene("s", scene + R"(,
    {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, "components": [{"class": "Canvas"}],
     "children": [{"name": "square", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [40, 40]},
                   "components": [{"class": "Image", "color": [0, 1, 0, 1]}]}]}]})");
  ASSERT_TRUE(e().LoadSceneNow("s", nullptr));
  std::vector<Object*> boxes;  // found while shown
  for (int i = 0; i < kBoxes; ++i) boxes.push_back(e().Find("b" + std::to_string(i)));
  t.Frames(1);
  backend->Render(e());  // the off-screen context and frame buffer, current
  std::string error;
  auto kept = FrameRenderer::Create(CURBSIDE_ASSETS, nullptr, &error);
  ASSERT_TRUE(kept) << error;
  const int w = e().screen().width, h = e().screen().height;
  // One, then past a step of the buffer and one more, fewer, all, one again.
  for (int shown : {1, 63, 64, 65, 3, kBoxes, 1, kBoxes}) {
    SCOPED_TRACE(shown);
    for (int i = 0; i < kBoxes; ++i) boxes[size_t(i)]->SetActive(i < shown);
    t.Frames(1);
    kept->Render(e(), {});
    std::vector<uint8_t> got = kept->ReadPixels(w, h);
    auto fresh = FrameRenderer::Create(CURBSIDE_ASSETS, nullptr, &error);
    ASSERT_TRUE(fresh) << error;
    fresh->Render(e(), {});
    std::vector<uint8_t> want = fresh->ReadPixels(w, h);
    ASSERT_EQ(got.size(), want.size());
    size_t differ = 0, lit = 0;
    for (size_t i = 0; i < got.size(); i += 4) {
      differ += std::memcmp(&got[i], &want[i], 4) != 0;
      lit += want[i] > 100;
    }
    EXPECT_EQ(differ, 0u);
    EXPECT_GT(lit, size_t(shown) * 50);  // each box shows
  }
}

// A scene with no interface at all: each frame compares an empty set of
// quads with the last (the sanitizer build checks that nothing is read).
TEST_F(FrontEnd, AFrameWithNoInterfaceAtAllDrawsItsScene) {
  assets.Scene("s", R"({"objects": [
    {"name": "cam", "position": [0, 0, -10], "components": [{"class": "Camera", "clearColor": [0, 0, 0, 1]}]},
    {"name": "box", "components": [{"class": "MeshRenderer", "mesh": "box", "color": [1, 0.5, 0.2, 1]}]}]})");
  ASSERT_TRUE(e().LoadSceneNow("s", nullptr));
  Object* box = e().Find("box");
  t.Frames(1);
  backend->Render(e());  // the off-screen context and frame buffer, current
  std::string error;
  auto renderer = FrameRenderer::Create(CURBSIDE_ASSETS, nullptr, &error);
  ASSERT_TRUE(renderer) << error;
  const int w = e().screen().width, h = e().screen().height;
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    if (frame == 2) box->localPosition.y += 10;  // out of sight
    t.Frames(1);
    renderer->Render(e(), {});
    std::vector<uint8_t> px = renderer->ReadPixels(w, h);
    const size_t centre = (size_t(h / 2) * size_t(w) + size_t(w / 2)) * 4;
    if (frame < 2) EXPECT_GT(px[centre], 100);  // the box
    else EXPECT_EQ(px[centre], 0);              // gone with it
  }
}

// The interface is kept as a layer and laid over the scene: it must blend as
// drawing each quad onto the scene does, follow a scene that moves under an
// unchanged interface, and show a change of its own.
TEST_F(FrontEnd, TheInterfaceLayerBlendsAsDrawnAndFollowsBothSides) {
  assets.Scene("s", R"({"objects": [
    {"name": "cam", "position": [0, 0, -5], "components": [{"class": "Camera", "clearColor": [0, 0, 0, 1]}]},
    {"name": "red", "components": [{"class": "MeshRenderer", "mesh": "box", "color": [1, 0, 0, 1]}]},
    {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, "components": [{"class": "Canvas"}],
     "children": [
      {"name": "veil", "rect": {"anchor": [0.5, 0.5], "size": [100, 100]},
       "components": [{"class": "Image", "color": [1, 1, 1, 0.5]}]},
      {"name": "white", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [200, 100]},
       "components": [{"class": "Image", "color": [1, 1, 1, 0.5]}]},
      {"name": "blue", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [100, 100]},
       "components": [{"class": "Image", "color": [0, 0, 1, 0.5]}]}]}
  ]})");
  ASSERT_TRUE(e().LoadSceneNow("s", nullptr));
  Object* veil = e().Find("Canvas/veil");
  veil->SetActive(false);
  t.Frames(1);
  glm::ivec3 red = Take().At(640, 360);
  ASSERT_GT(red.r, 100);
  veil->SetActive(true);
  t.Frames(1);
  auto near = [](glm::ivec3 got, glm::ivec3 want) {
    return std::abs(got.r - want.r) <= 2 && std::abs(got.g - want.g) <= 2 && std::abs(got.b - want.b) <= 2;
  };
  auto half = [](glm::ivec3 over, glm::ivec3 under) { return (over + under) / 2; };
  Shot s = Take();
  EXPECT_PRED2(near, s.At(640, 360), half({255, 255, 255}, red));
  // Half white then half blue over black, and half white alone beside it.
  EXPECT_PRED2(near, s.At(50, 720 - 50), half({0, 0, 255}, half({255, 255, 255}, {0, 0, 0})));
  EXPECT_PRED2(near, s.At(150, 720 - 50), half({255, 255, 255}, {0, 0, 0}));
  EXPECT_EQ(s.At(250, 720 - 50), glm::ivec3(0, 0, 0));

  e().Find("red")->localPosition.x += 10;  // out of sight; the interface as it was
  t.Frames(1);
  EXPECT_PRED2(near, Take().At(640, 360), half({255, 255, 255}, {0, 0, 0}));
  veil->Get<Image>()->color = Color(0, 1, 0, 0.5f);
  t.Frames(1);
  EXPECT_PRED2(near, Take().At(640, 360), half({0, 255, 0}, {0, 0, 0}));
}

// The layer is laid over the scene only where pictures are: every pixel of
// each shows, up to its edges, and none beside it. Rows of different
// widths on top of one another, and a speck, at no round positions.
TEST_F(FrontEnd, TheInterfaceLayerCoversEachPictureToItsEdges) {
  struct Box {
    int x, y, w, h;  // interface pixels, from the bottom left
  };
  const Box boxes[] = {{13, 21, 30, 17}, {20, 38, 50, 9}, {5, 47, 90, 30}, {101, 5, 3, 3}, {1200, 650, 79, 69}};
  std::string images;
  for (const Box& b : boxes)
    images += fmt::format(R"({}{{"name": "b{}", "rect": {{"anchor": [0, 0], "pivot": [0, 0], "size": [{}, {}]}}, "position": [{}, {}, 0],
       "components": [{{"class": "Image", "color": [1, 1, 1, 1]}}]}})",
                          images.empty() ? "" : ",", b.x, b.w, b.h, b.x, b.y);
  assets.Scene("s", R"({"objects": [
    {"name": "cam", "components": [{"class": "Camera", "clearColor": [0, 0, 0, 1]}]},
    {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, "components": [{"class": "Canvas"}],
     "children": [)" + images + "]}]}");
  std::string error;
  ASSERT_TRUE(e().LoadSceneNow("s", &error)) << error;
  t.Frames(1);
  Shot s = Take();
  auto inside = [&](int x, int y) {  // screen pixel, from the top
    for (const Box& b : boxes)
      if (x >= b.x && x < b.x + b.w && 720 - 1 - y >= b.y && 720 - 1 - y < b.y + b.h) return true;
    return false;
  };
  for (const Box& b : boxes) {
    const int top = 720 - b.y - b.h, bottom = 720 - 1 - b.y;
    for (int x : {b.x - 1, b.x, b.x + b.w / 2, b.x + b.w - 1, b.x + b.w})
      for (int y : {top - 1, top, (top + bottom) / 2, bottom, bottom + 1}) {
        if (x < 0 || x >= 1280 || y < 0 || y >= 720) continue;
        EXPECT_EQ(s.At(x, y), inside(x, y) ? glm::ivec3(255) : glm::ivec3(0)) << "at " << x << ", " << y;
      }
  }
}

// A frame that differs from the last one in a few places (instances of the
// scene, pictures of the interface) draws only those again, and shows just
// what drawing it whole shows. A change of the view, the lamps or of how
// many things are drawn draws it whole.
TEST_F(FrontEnd, AFrameDrawsAgainOnlyWhereItChanged) {
  assets.Scene("s", R"({"objects": [
    {"name": "cam", "position": [0, 1, -8],
     "components": [{"class": "Camera", "clearColor": [0.2, 0.3, 0.4, 1], "skyColor": [0.5, 0.6, 0.9, 1]}]},
    {"name": "ground", "position": [0, -1, 0], "scale": [30, 1, 30],
     "components": [{"class": "MeshRenderer", "mesh": "plane", "color": [0.4, 0.4, 0.4, 1]}]},
    {"name": "lamp", "position": [-3, 1.5, -1], "components": [{"class": "PointLight", "range": 4, "intensity": 2}]},
    {"name": "sun", "rotation": [50, 30, 0], "components": [{"class": "Light"}]},
    {"name": "left", "position": [-3, 0, 0], "components": [{"class": "MeshRenderer", "mesh": "box", "color": [1, 0, 0, 1]}]},
    {"name": "right", "position": [3, 0, 0], "components": [{"class": "MeshRenderer", "mesh": "sphere", "color": [0, 0, 1, 1]}]},
    {"name": "glass", "position": [-2.5, 0, -2],
     "components": [{"class": "MeshRenderer", "mesh": "box", "color": [1, 1, 1, 0.4]}]},
    {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, "components": [{"class": "Canvas"}],
     "children": [{"name": "veil", "rect": {"anchor": [0, 0.5], "pivot": [0, 0.5], "size": [500, 300]},
                   "components": [{"class": "Image", "color": [0, 1, 0, 0.5]}]},
                  {"name": "badge", "rect": {"anchor": [1, 1], "pivot": [1, 1], "size": [80, 80]},
                   "components": [{"class": "Image", "color": [1, 1, 0, 0.8]}]}]}
  ]})");
  // Into a kept picture copied out whole, and straight into a frame buffer
  // that keeps its pixels (the off-screen one, a window shown by copying).
  for (bool keeps : {false, true}) {
    SCOPED_TRACE(keeps ? "straight into the target" : "into the kept picture");
    ASSERT_TRUE(e().LoadSceneNow("s", nullptr));
    Object* badge = e().Find("Canvas/badge");  // found while shown
    badge->SetActive(false);
    t.Frames(1);
    backend->Render(e());  // the off-screen context and frame buffer, current
    std::string error;
    auto kept = FrameRenderer::Create(CURBSIDE_ASSETS, nullptr, &error);
    ASSERT_TRUE(kept) << error;
    kept->TargetKeepsPixels(keeps);
    kept->Render(e(), {});
    const int w = e().screen().width, h = e().screen().height;
    auto drawn = [&] {
      std::smatch m;
      std::string s = kept->Stats();
      return std::regex_search(s, m, std::regex("pixels_drawn=([0-9]+)")) ? std::stoll(m[1]) : -1;
    };
    auto at = [&](const char* name) { return e().Find(name); };
    struct Change {
      const char* what;
      std::function<void()> make;
      bool whole;
    } const changes[] = {
        {"nothing", [] {}, false},
        {"the box moves up", [&] { at("left")->localPosition.y += 0.4f; }, false},
        {"the ball turns green", [&] { at("right")->Get<MeshRenderer>()->color = Color(0, 1, 0, 1); }, false},
        {"the glass moves over the box", [&] { at("glass")->localPosition.x -= 0.5f; }, false},
        {"the box goes into the lamp's light", [&] { at("left")->localPosition.x += 0.6f; }, false},
        {"the ball hides", [&] { at("right")->SetActive(false); }, true},
        {"the camera turns", [&] { at("cam")->localRotation = glm::angleAxis(0.05f, glm::vec3(0, 1, 0)); }, true},
        {"the lamp moves", [&] { at("lamp")->localPosition.x += 0.2f; }, true},
        {"a picture of the interface changes", [&] { at("Canvas/veil")->Get<Image>()->color = Color(1, 0, 0, 0.5f); },
         false},
        {"a picture joins the interface", [&] { badge->SetActive(true); }, true},
        {"it moves", [&] { badge->localPosition.x -= 200; }, false},
        {"it changes with the box", [&] {
           badge->Get<Image>()->color = Color(0, 1, 1, 0.8f);
           at("left")->localPosition.y -= 0.4f;
         }, false},
        {"the glass moves again", [&] { at("glass")->localPosition.y += 0.3f; }, false},
    };
    for (const Change& c : changes) {
      SCOPED_TRACE(c.what);
      c.make();
      t.Frames(1);
      kept->Render(e(), {});
      std::vector<uint8_t> got = kept->ReadPixels(w, h);
      const long long pixels = drawn();
      if (c.whole) {
        EXPECT_EQ(pixels, (long long)w * h);
      } else if (std::string(c.what) == "nothing") {
        EXPECT_EQ(pixels, 0);
      } else {
        EXPECT_GT(pixels, 0);
        EXPECT_LT(pixels, (long long)w * h / 4);
      }
      auto fresh = FrameRenderer::Create(CURBSIDE_ASSETS, nullptr, &error);
      ASSERT_TRUE(fresh) << error;
      fresh->Render(e(), {});
      std::vector<uint8_t> want = fresh->ReadPixels(w, h);
      ASSERT_EQ(got.size(), want.size());
      size_t differ = 0;
      for (size_t i = 0; i < got.size(); ++i) differ += got[i] != want[i];
      EXPECT_EQ(differ, 0u);
    }

    // An idle camera's drift and a slow dusk draw nothing again until they
    // add up to what one could see.
    Light* sun = at("sun")->Get<Light>();
    for (int i = 0; i < 3; ++i) {
      at("cam")->localPosition.x += 2e-6f;
      sun->ambient.r += 1e-4f;
      t.Frames(1);
      kept->Render(e(), {});
      EXPECT_EQ(drawn(), 0) << i;
    }
    sun->ambient.r += 0.01f;
    t.Frames(1);
    kept->Render(e(), {});
    EXPECT_EQ(drawn(), (long long)w * h);
    at("cam")->localPosition.x += 0.01f;
    t.Frames(1);
    kept->Render(e(), {});
    EXPECT_EQ(drawn(), (long long)w * h);
  }
}

}  // namespace
}  // namespace eng::testutil
