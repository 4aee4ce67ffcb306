#pragma once
#include <glm/mat4x4.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/Gl.h"

namespace eng {

class Engine;

// Draws the 3D scene: the camera's sky, every shown MeshRenderer and
// BlobShadow, seen from the first shown Camera, lit by the first shown Light
// and the first PointLights, hazed toward the clear colour far away. Objects sharing a mesh and a
// material (solid or see-through) go out in one instanced draw call.
class SceneRenderer {
 public:
  // False with `error` set when the shaders do not build.
  bool Init(std::string* error);
  ~SceneRenderer();
  // Clears to the camera's colour (dark grey without a camera) and draws.
  void Draw(Engine& engine, int width, int height, RenderStats& stats);

 public:
  struct Instance {
    float model[16];
    float normal[9];
    float color[4];
  };

 private:
  struct MeshBuffers {
    GLuint vao = 0, vertices = 0, indices = 0, instances = 0;
    GLsizei indexCount = 0;
    size_t capacity = 0;  // instances the instance buffer holds
  };
  void DrawBatch(MeshBuffers& mesh, const std::vector<Instance>& list, RenderStats& stats);

  GLuint program_ = 0;
  GLint viewProj_ = -1, lightDir_ = -1, lightColor_ = -1, ambient_ = -1, fogColor_ = -1, fogRange_ = -1;
  GLint pointCount_ = -1, pointPos_ = -1, pointColor_ = -1;
  GLuint skyProgram_ = 0, skyVao_ = 0;
  GLint zenith_ = -1, horizon_ = -1;
  std::map<std::string, MeshBuffers, std::less<>> meshes_;
  // Reused between frames: instances by mesh, solid and see-through.
  std::map<std::string, std::vector<Instance>, std::less<>> solid_, clear_;
};

}  // namespace eng
