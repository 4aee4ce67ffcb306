#pragma once
#include <glm/mat4x4.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/sdl/Gl.h"
#include "engine/sdl/LitShapes.h"
#include "engine/sdl/ScreenDamage.h"
#include "engine/world/PointLight.h"

namespace eng {

class Engine;

// Draws the 3D scene: the camera's sky, every shown MeshRenderer and
// BlobShadow, seen from the first shown Camera, lit by the first shown Light
// and the first PointLights, hazed toward the clear colour far away. Objects sharing a mesh and a
// material (solid or see-through) go out in one instanced draw call. Light
// is worked out a vertex: each instance carries the few point lights that
// reach it, and large lit boxes and planes go out in small pieces, so that a
// pixel costs the same with lamps or without.
class SceneRenderer {
 public:
  // False with `error` set when the shaders do not build.
  bool Init(std::string* error);
  ~SceneRenderer();
  // Works out what the frame draws, without GL; false when it is exactly
  // what the last prepared frame drew.
  bool Prepare(Engine& engine, int width, int height);
  // Where the prepared frame differs from the one prepared before it: the
  // pixels of each instance that changed, where it was and where it is.
  // False when they differ in more than that (the view, the lights, the
  // number of instances): all of it is to be drawn again.
  bool Damage(std::vector<PixelRect>* out) const;
  // Clears to the camera's colour (dark grey without a camera) and draws the
  // prepared frame; with `only`, just the instances that reach those pixels
  // (the caller keeps the rest of the frame buffer from drawing).
  void Submit(RenderStats& stats, const PixelRect* only = nullptr);

 public:
  struct Instance {
    float model[16];
    float normal[9];
    float color[4];
    float lights[4];  // indices of the point lights that reach it, -1 for none
  };

 private:
  struct MeshBuffers {
    GLuint vao = 0, vertices = 0, indices = 0, instances = 0;
    GLsizei indexCount = 0;
    size_t capacity = 0;  // instances the instance buffer holds
  };
  // What a frame draws besides its instances; all four-byte fields, so that
  // two compare byte for byte.
  struct View {
    int camera = 0;
    Color clear{0}, sky{0};
    glm::mat4 viewProj{1};
    glm::vec3 lightDir{0};
    Color lightColor{0}, ambient{0};
    glm::vec2 fogRange{0};
    int points = 0;
    glm::vec3 pointPos[PointLight::kMaxPointLights] = {};
    glm::vec4 pointColor[PointLight::kMaxPointLights] = {};
    bool operator==(const View& other) const;
  };
  // Instances by mesh.
  using Batches = std::map<std::string, std::vector<Instance>, std::less<>>;
  struct Frame {
    View view;
    Batches solid, clear;  // see-through ones after the solid ones
    bool operator==(const Frame& other) const;
  };
  void DrawBatch(MeshBuffers& mesh, const std::vector<Instance>& list, RenderStats& stats);
  // The batch, or (with `only`) those of its instances that reach those pixels.
  const std::vector<Instance>& Reaching(const std::string& mesh, const std::vector<Instance>& list,
                                        const PixelRect* only);

  GLuint program_ = 0;
  GLint viewProj_ = -1, lightDir_ = -1, lightColor_ = -1, ambient_ = -1, fogColor_ = -1, fogRange_ = -1;
  GLint pointPos_ = -1, pointColor_ = -1;
  GLuint skyProgram_ = 0, skyVao_ = 0;
  GLint zenith_ = -1, horizon_ = -1;
  std::map<std::string, MeshBuffers, std::less<>> meshes_;
  // This frame and the one before it; their lists are reused.
  Frame frame_, last_;
  int width_ = 0, height_ = 0;  // of the prepared frame
  std::vector<Instance> reaching_;
  // The pixels each instance of a batch can cover, worked out once a frame
  // for the rectangles drawn again.
  std::map<const std::vector<Instance>*, std::vector<PixelRect>> rects_;
  LitShapes shapes_;
};

}  // namespace eng
