#include "engine/sdl/SceneRenderer.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>

#include "engine/world/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/core/Engine.h"
#include "engine/world/BlobShadow.h"
#include "engine/world/Light.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/PointLight.h"
#include "engine/sdl/Meshes.h"

namespace eng {

namespace {

const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec3 aNormal0;
layout(location = 7) in vec3 aNormal1;
layout(location = 8) in vec3 aNormal2;
layout(location = 9) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec4 vColor;
out float vDepth;
out vec3 vWorld;
void main() {
  vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPos, 1.0);
  vWorld = world.xyz;
  gl_Position = uViewProj * world;
  vNormal = mat3(aNormal0, aNormal1, aNormal2) * aNormal;
  vColor = aColor;
  vDepth = gl_Position.w;
}
)";

const char* kFragment = R"(
in vec3 vNormal;
in vec4 vColor;
in float vDepth;
in vec3 vWorld;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform int uPointCount;
uniform vec3 uPointPos[16];
uniform vec4 uPointColor[16];  // rgb times intensity, a the range
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  vec3 light = uAmbient + uLightColor * max(dot(n, -uLightDir), 0.0);
  for (int i = 0; i < uPointCount; ++i) {
    vec3 d = uPointPos[i] - vWorld;
    float fall = max(1.0 - length(d) / uPointColor[i].a, 0.0);
    light += uPointColor[i].rgb * fall * fall * (0.4 + 0.6 * max(dot(n, normalize(d)), 0.0));
  }
  float fog = clamp((vDepth - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
  fragColor = vec4(mix(vColor.rgb * light, uFogColor, fog), vColor.a);
}
)";

// The sky: a screen-filling triangle, shaded from the zenith colour at the
// top to the horizon colour at the middle of the screen.
const char* kSkyVertex = R"(
out float vHeight;
void main() {
  vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
  vHeight = p.y;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(
in float vHeight;
uniform vec3 uZenith;
uniform vec3 uHorizon;
out vec4 fragColor;
void main() {
  float t = clamp(vHeight, 0.0, 1.0);
  fragColor = vec4(mix(uHorizon, uZenith, t * (2.0 - t)), 1.0);
}
)";

struct View {
  const Camera* camera = nullptr;
  glm::mat4 cameraWorld{1};
  const Light* light = nullptr;
  glm::vec3 lightDir{0.3f, -1, 0.5f};
  int points = 0;
  glm::vec3 pointPos[PointLight::kMaxPointLights];
  glm::vec4 pointColor[PointLight::kMaxPointLights];
};

// A flat disc instance of the cylinder mesh, for a blob shadow.
SceneRenderer::Instance Disc(glm::vec3 at, float radius, float alpha) {
  SceneRenderer::Instance in;
  glm::mat4 m = glm::scale(glm::translate(glm::mat4(1), at), glm::vec3(radius * 2, 0.01f, radius * 2));
  std::memcpy(in.model, glm::value_ptr(m), sizeof in.model);
  glm::mat3 n(1);
  std::memcpy(in.normal, glm::value_ptr(n), sizeof in.normal);
  const float c[4] = {0, 0, 0, alpha};
  std::memcpy(in.color, c, sizeof in.color);
  return in;
}

}  // namespace

bool SceneRenderer::Init(std::string* error) {
  program_ = BuildProgram(kVertex, kFragment, error);
  if (!program_) return false;
  viewProj_ = glGetUniformLocation(program_, "uViewProj");
  lightDir_ = glGetUniformLocation(program_, "uLightDir");
  lightColor_ = glGetUniformLocation(program_, "uLightColor");
  ambient_ = glGetUniformLocation(program_, "uAmbient");
  fogColor_ = glGetUniformLocation(program_, "uFogColor");
  fogRange_ = glGetUniformLocation(program_, "uFogRange");
  pointCount_ = glGetUniformLocation(program_, "uPointCount");
  pointPos_ = glGetUniformLocation(program_, "uPointPos");
  pointColor_ = glGetUniformLocation(program_, "uPointColor");
  skyProgram_ = BuildProgram(kSkyVertex, kSkyFragment, error);
  if (!skyProgram_) return false;
  zenith_ = glGetUniformLocation(skyProgram_, "uZenith");
  horizon_ = glGetUniformLocation(skyProgram_, "uHorizon");
  glGenVertexArrays(1, &skyVao_);
  for (std::string_view name : kMeshNames) {
    MeshData data;
    BuildMesh(name, &data);
    MeshBuffers m;
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vertices);
    glGenBuffers(1, &m.indices);
    glGenBuffers(1, &m.instances);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, normal));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint16_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    m.indexCount = GLsizei(data.indices.size());
    glBindBuffer(GL_ARRAY_BUFFER, m.instances);
    auto attrib = [](GLuint loc, int n, size_t offset) {
      glEnableVertexAttribArray(loc);
      glVertexAttribPointer(loc, n, GL_FLOAT, GL_FALSE, sizeof(Instance), (void*)offset);
      glVertexAttribDivisor(loc, 1);
    };
    for (int c = 0; c < 4; ++c) attrib(2 + c, 4, offsetof(Instance, model) + c * 4 * sizeof(float));
    for (int c = 0; c < 3; ++c) attrib(6 + c, 3, offsetof(Instance, normal) + c * 3 * sizeof(float));
    attrib(9, 4, offsetof(Instance, color));
    glBindVertexArray(0);
    meshes_.emplace(std::string(name), m);
  }
  return true;
}

SceneRenderer::~SceneRenderer() {
  for (auto& [name, m] : meshes_) {
    glDeleteBuffers(1, &m.vertices);
    glDeleteBuffers(1, &m.indices);
    glDeleteBuffers(1, &m.instances);
    glDeleteVertexArrays(1, &m.vao);
  }
  if (program_) glDeleteProgram(program_);
  if (skyProgram_) glDeleteProgram(skyProgram_);
  if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
}

void SceneRenderer::Draw(Engine& engine, int width, int height, RenderStats& stats) {
  for (auto& [name, list] : solid_) list.clear();
  for (auto& [name, list] : clear_) list.clear();
  View view;
  std::function<void(Object&, const glm::mat4&)> walk = [&](Object& o, const glm::mat4& parent) {
    glm::mat4 world = parent * o.LocalMatrix();
    for (auto& b : o.behaviours()) {
      if (auto* mr = dynamic_cast<MeshRenderer*>(b.get())) {
        if (!meshes_.count(mr->mesh)) continue;
        Instance in;
        std::memcpy(in.model, glm::value_ptr(world), sizeof in.model);
        glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(world)));
        std::memcpy(in.normal, glm::value_ptr(n), sizeof in.normal);
        Color color = mr->color;
        color.a *= mr->fade;
        std::memcpy(in.color, glm::value_ptr(color), sizeof in.color);
        (color.a < 1 ? clear_ : solid_)[mr->mesh].push_back(in);
      } else if (auto* cam = dynamic_cast<Camera*>(b.get()); cam && !view.camera) {
        view.camera = cam;
        view.cameraWorld = glm::translate(glm::mat4(1), o.WorldPosition()) * glm::mat4_cast(o.WorldRotation());
      } else if (auto* light = dynamic_cast<Light*>(b.get()); light && !view.light) {
        view.light = light;
        view.lightDir = o.Forward();
      } else if (auto* point = dynamic_cast<PointLight*>(b.get());
                 point && view.points < PointLight::kMaxPointLights && point->range > 0) {
        view.pointPos[view.points] = glm::vec3(world[3]);
        view.pointColor[view.points++] = glm::vec4(glm::vec3(point->color.r, point->color.g, point->color.b) *
                                                       point->intensity, point->range);
      } else if (auto* blob = dynamic_cast<BlobShadow*>(b.get()); blob && meshes_.count("cylinder")) {
        // Two discs, the outer one fainter: a soft edge without a texture.
        glm::vec3 at = glm::vec3(world[3]) + glm::vec3(0, blob->lift, 0);
        clear_["cylinder"].push_back(Disc(at, blob->radius * 1.25f, blob->darkness * 0.45f));
        clear_["cylinder"].push_back(Disc(at + glm::vec3(0, 0.005f, 0), blob->radius * 0.85f, blob->darkness * 0.6f));
      }
    }
    for (auto& c : o.children())
      if (c->shown()) walk(*c, world);
  };
  for (auto& root : engine.roots())
    if (root->shown() && !root->Get<Canvas>()) walk(*root, glm::mat4(1));

  Color clear = view.camera ? view.camera->clearColor : Color(0.12f, 0.12f, 0.14f, 1);
  glClearColor(clear.r, clear.g, clear.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!view.camera) return;
  if (Color sky = view.camera->skyColor; sky.a > 0) {
    glUseProgram(skyProgram_);
    glUniform3f(zenith_, sky.r, sky.g, sky.b);
    glUniform3f(horizon_, clear.r, clear.g, clear.b);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
  }

  // Objects face along +z with x to the right, as on screen; the z flip
  // turns that into the view GL expects (looking down -z).
  const Camera& cam = *view.camera;
  glm::mat4 viewMatrix = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(view.cameraWorld);
  float aspect = height > 0 ? float(width) / height : 1;
  glm::mat4 proj = glm::perspective(glm::radians(cam.fov), aspect, cam.nearClip, cam.farClip);
  glm::mat4 viewProj = proj * viewMatrix;

  glUseProgram(program_);
  glUniformMatrix4fv(viewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
  glm::vec3 dir = glm::normalize(view.lightDir);
  glUniform3f(lightDir_, dir.x, dir.y, dir.z);
  Color lc = view.light ? view.light->color : Color(1, 0.96f, 0.9f, 1);
  Color amb = view.light ? view.light->ambient : Color(0.35f, 0.37f, 0.42f, 1);
  glUniform3f(lightColor_, lc.r, lc.g, lc.b);
  glUniform3f(ambient_, amb.r, amb.g, amb.b);
  glUniform3f(fogColor_, clear.r, clear.g, clear.b);
  glUniform2f(fogRange_, cam.farClip * 0.4f, cam.farClip);
  glUniform1i(pointCount_, view.points);
  if (view.points) {
    glUniform3fv(pointPos_, view.points, glm::value_ptr(view.pointPos[0]));
    glUniform4fv(pointColor_, view.points, glm::value_ptr(view.pointColor[0]));
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);  // counter-clockwise meshes, seen through the z flip
  glDisable(GL_BLEND);
  for (auto& [name, list] : solid_) DrawBatch(meshes_[name], list, stats);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (auto& [name, list] : clear_) DrawBatch(meshes_[name], list, stats);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

void SceneRenderer::DrawBatch(MeshBuffers& m, const std::vector<Instance>& list, RenderStats& stats) {
  if (list.empty()) return;
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.instances);
  GLsizeiptr bytes = GLsizeiptr(list.size() * sizeof(Instance));
  if (list.size() > m.capacity) {
    m.capacity = list.size() * 2;
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m.capacity * sizeof(Instance)), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, list.data());
  glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_SHORT, nullptr, GLsizei(list.size()));
  ++stats.drawCalls;
}

}  // namespace eng
