#include "engine/sdl/SceneRenderer.h"

#include <cmath>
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
#include "engine/sdl/ViewVolume.h"

namespace eng {

namespace {

// Light is worked out a vertex: the sun and the ambient light (the same all
// over a flat face), plus the point lights the instance is near (at most
// four, by index; -1 ends the list). Large lit surfaces come in pieces
// small enough that a lamp's pool looks the same as lit a pixel at a time.
// The haze too is worked out a vertex: it grows in step with the depth,
// which a triangle's corners carry across it exactly (but over where it
// begins). A pixel only takes its colour.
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
layout(location = 10) in vec4 aLights;
uniform mat4 uViewProj;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uPointPos[16];
uniform vec4 uPointColor[16];  // rgb times intensity, a the range
uniform vec3 uFogColor;
uniform vec2 uFogRange;
flat out float vAlpha;
out vec3 vColor;
void main() {
  vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPos, 1.0);
  gl_Position = uViewProj * world;
  vec3 n = normalize(mat3(aNormal0, aNormal1, aNormal2) * aNormal);
  vec3 light = uAmbient + uLightColor * max(dot(n, -uLightDir), 0.0);
  for (int i = 0; i < 4; ++i) {
    int k = int(aLights[i]);
    if (k < 0) break;
    vec3 d = uPointPos[k] - world.xyz;
    float fall = max(1.0 - length(d) / uPointColor[k].a, 0.0);
    light += uPointColor[k].rgb * fall * fall * (0.4 + 0.6 * max(dot(n, normalize(d)), 0.0));
  }
  float fog = clamp((gl_Position.w - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
  vColor = mix(aColor.rgb * light, uFogColor, fog);
  vAlpha = aColor.a;
}
)";

const char* kFragment = R"(
flat in float vAlpha;
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, vAlpha); }
)";

// The sky: a triangle over the upper half of the screen, shaded from the
// zenith colour at the top to the horizon colour at the middle. Below the
// middle the sky is the horizon colour, which the clear has put there: a
// software rasteriser pays for every pixel a triangle covers, even those
// the depth test then turns away.
const char* kSkyVertex = R"(
out float vHeight;
void main() {
  vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float(gl_VertexID & 2));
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

SceneRenderer::Instance MakeInstance(const glm::mat4& model, const glm::mat3& normal, const Color& color,
                                     glm::vec4 lights) {
  SceneRenderer::Instance in;
  std::memcpy(in.model, glm::value_ptr(model), sizeof in.model);
  std::memcpy(in.normal, glm::value_ptr(normal), sizeof in.normal);
  std::memcpy(in.color, &color, sizeof in.color);
  std::memcpy(in.lights, glm::value_ptr(lights), sizeof in.lights);
  return in;
}

// The pixels an instance of `mesh` can cover.
PixelRect RectOf(const glm::mat4& viewProj, const SceneRenderer::Instance& in, std::string_view mesh, int width,
                 int height) {
  glm::vec3 lo, hi;
  WorldBox(glm::make_mat4(in.model), LitShapes::HalfSize(mesh), &lo, &hi);
  return ScreenRect(viewProj, lo, hi, width, height);
}

// Whether a view differs from the one last drawn by so little that no one
// could see it: the eye by far less than a pixel, the sun's and the ambient
// colour by a quarter of the least step of a colour on screen. Such a view
// draws as the last one did, so that an idle camera's drift and a slow dusk
// leave the picture (and the kept picture) as it is until they add up.
template <class View>
bool Unseen(const View& now, const View& was) {
  if (!now.camera || !was.camera || std::memcmp(&now.clear, &was.clear, sizeof now.clear) != 0 ||
      std::memcmp(&now.sky, &was.sky, sizeof now.sky) != 0 || now.fogRange != was.fogRange ||
      now.points != was.points ||
      std::memcmp(now.pointPos, was.pointPos, sizeof now.pointPos) != 0 ||
      std::memcmp(now.pointColor, was.pointColor, sizeof now.pointColor) != 0)
    return false;
  auto near = [](const float* a, const float* b, int n, float step, float relative) {
    for (int i = 0; i < n; ++i)
      if (!(std::abs(a[i] - b[i]) <= step + relative * std::abs(b[i]))) return false;
    return true;
  };
  constexpr float kColourStep = 1.0f / 1024;
  return near(glm::value_ptr(now.viewProj), glm::value_ptr(was.viewProj), 16, 1e-5f, 1e-5f) &&
         near(glm::value_ptr(now.lightDir), glm::value_ptr(was.lightDir), 3, 1e-4f, 0) &&
         near(&now.lightColor.r, &was.lightColor.r, 4, kColourStep, 0) &&
         near(&now.ambient.r, &was.ambient.r, 4, kColourStep, 0);
}

template <class Batches>
size_t NonEmpty(const Batches& m) {
  size_t n = 0;
  for (auto& [name, list] : m) n += !list.empty();
  return n;
}

// Two frames' batches side by side: false when they differ in shape (a mesh
// drawn in one only, another number of instances) or `same(name, now, was)`
// says false for a mesh's two lists, which then are of one length.
template <class Batches, class Same>
bool SameShape(const Batches& now, const Batches& was, Same same) {
  if (NonEmpty(now) != NonEmpty(was)) return false;
  for (auto& [name, list] : now) {
    if (list.empty()) continue;
    auto it = was.find(name);
    if (it == was.end() || it->second.size() != list.size() || !same(name, list, it->second)) return false;
  }
  return true;
}

// A flat disc instance of the cylinder mesh, for a blob shadow; no lamp lights it.
SceneRenderer::Instance Disc(glm::vec3 at, float radius, float alpha) {
  glm::mat4 m = glm::scale(glm::translate(glm::mat4(1), at), glm::vec3(radius * 2, 0.01f, radius * 2));
  return MakeInstance(m, glm::mat3(1), Color(0, 0, 0, alpha), glm::vec4(-1));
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
    attrib(10, 4, offsetof(Instance, lights));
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

bool SceneRenderer::Prepare(Engine& engine, int width, int height) {
  std::swap(frame_, last_);
  width_ = width;
  height_ = height;
  rects_.clear();
  for (Batches* batches : {&frame_.solid, &frame_.clear})
    for (auto& [name, list] : *batches) list.clear();
  frame_.view = {};
  View& view = frame_.view;
  const Camera* camera = nullptr;
  glm::mat4 cameraWorld(1);
  glm::vec3 lightDir{0.3f, -1, 0.5f};
  const Light* sun = nullptr;
  struct Shown {
    const MeshRenderer* mesh;
    glm::mat4 world;
  };
  std::vector<Shown> shown;
  std::vector<PointLightSpot> spots;
  std::function<void(Object&, const glm::mat4&)> walk = [&](Object& o, const glm::mat4& parent) {
    glm::mat4 world = parent * o.LocalMatrix();
    for (auto& b : o.behaviours()) {
      if (auto* mr = dynamic_cast<MeshRenderer*>(b.get())) {
        if (meshes_.count(mr->mesh)) shown.push_back({mr, world});
      } else if (auto* cam = dynamic_cast<Camera*>(b.get()); cam && !camera) {
        camera = cam;
        cameraWorld = glm::translate(glm::mat4(1), o.WorldPosition()) * glm::mat4_cast(o.WorldRotation());
      } else if (auto* light = dynamic_cast<Light*>(b.get()); light && !sun) {
        sun = light;
        lightDir = o.Forward();
      } else if (auto* point = dynamic_cast<PointLight*>(b.get());
                 point && view.points < PointLight::kMaxPointLights && point->range > 0) {
        spots.push_back({glm::vec3(world[3]), point->range});
        view.pointPos[view.points] = glm::vec3(world[3]);
        view.pointColor[view.points++] = glm::vec4(glm::vec3(point->color.r, point->color.g, point->color.b) *
                                                       point->intensity, point->range);
      } else if (auto* blob = dynamic_cast<BlobShadow*>(b.get()); blob && meshes_.count("cylinder")) {
        // Two discs, the outer one fainter: a soft edge without a texture.
        glm::vec3 at = glm::vec3(world[3]) + glm::vec3(0, blob->lift, 0);
        frame_.clear["cylinder"].push_back(Disc(at, blob->radius * 1.25f, blob->darkness * 0.45f));
        frame_.clear["cylinder"].push_back(
            Disc(at + glm::vec3(0, 0.005f, 0), blob->radius * 0.85f, blob->darkness * 0.6f));
      }
    }
    for (auto& c : o.children())
      if (c->shown()) walk(*c, world);
  };
  for (auto& root : engine.roots())
    if (root->shown() && !root->Get<Canvas>()) walk(*root, glm::mat4(1));

  view.clear = camera ? camera->clearColor : Color(0.12f, 0.12f, 0.14f, 1);
  view.camera = camera != nullptr;
  if (camera) {
    view.sky = camera->skyColor;
    // Objects face along +z with x to the right, as on screen; the z flip
    // turns that into the view GL expects (looking down -z).
    glm::mat4 viewMatrix = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(cameraWorld);
    float aspect = height > 0 ? float(width) / height : 1;
    glm::mat4 proj = glm::perspective(glm::radians(camera->fov), aspect, camera->nearClip, camera->farClip);
    view.viewProj = proj * viewMatrix;
    view.lightDir = glm::normalize(lightDir);
    view.lightColor = sun ? sun->color : Color(1, 0.96f, 0.9f, 1);
    view.ambient = sun ? sun->ambient : Color(0.35f, 0.37f, 0.42f, 1);
    view.fogRange = {camera->farClip * 0.4f, camera->farClip};
  }
  if (Unseen(view, last_.view)) view = last_.view;

  // Only what can show is drawn: the shadows' discs so far, then every mesh.
  if (view.camera)
    std::erase_if(frame_.clear["cylinder"], [&](const Instance& disc) {
      glm::vec3 lo, hi;
      WorldBox(glm::make_mat4(disc.model), LitShapes::HalfSize("cylinder"), &lo, &hi);
      return OutOfView(view.viewProj, lo, hi);
    });
  // Every mesh instance with the point lights that reach it; the lights are
  // all known only once the whole tree is walked.
  shapes_.Begin(spots);
  for (const Shown& s : shown) {
    const MeshRenderer& mr = *s.mesh;
    Color color = mr.color;
    color.a *= mr.fade;
    bool solid = color.a >= 1;
    const LitShapes::Shapes& shapes = shapes_.Of(&mr, mr.mesh, s.world, solid);
    std::vector<Instance>& batch = (solid ? frame_.solid : frame_.clear)[shapes.mesh];
    for (const LitShapes::Shape& shape : shapes.list)
      if (!view.camera || !OutOfView(view.viewProj, shape.lo, shape.hi))
        batch.push_back(MakeInstance(shape.model, shape.normal, color, shape.lights));
  }
  shapes_.End();
  return !(frame_ == last_);
}

bool SceneRenderer::View::operator==(const View& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }

bool SceneRenderer::Frame::operator==(const Frame& o) const {
  auto same = [](const std::string&, const std::vector<Instance>& a, const std::vector<Instance>& b) {
    return std::memcmp(a.data(), b.data(), a.size() * sizeof(Instance)) == 0;
  };
  return view == o.view && SameShape(solid, o.solid, same) && SameShape(clear, o.clear, same);
}

bool SceneRenderer::Damage(std::vector<PixelRect>* out) const {
  const View& view = frame_.view;
  if (!(view == last_.view)) return false;
  if (!view.camera) return true;  // a cleared frame, the same as before
  auto changes = [&](const std::string& name, const std::vector<Instance>& now, const std::vector<Instance>& was) {
    for (size_t i = 0; i < now.size(); ++i)
      if (std::memcmp(&now[i], &was[i], sizeof(Instance)) != 0) {
        out->push_back(RectOf(view.viewProj, now[i], name, width_, height_));
        out->push_back(RectOf(view.viewProj, was[i], name, width_, height_));
      }
    return true;
  };
  return SameShape(frame_.solid, last_.solid, changes) && SameShape(frame_.clear, last_.clear, changes);
}

const std::vector<SceneRenderer::Instance>& SceneRenderer::Reaching(const std::string& mesh,
                                                                   const std::vector<Instance>& list,
                                                                   const PixelRect* only) {
  if (!only) return list;
  std::vector<PixelRect>& rects = rects_[&list];
  if (rects.size() != list.size()) {
    rects.clear();
    for (const Instance& in : list) rects.push_back(RectOf(frame_.view.viewProj, in, mesh, width_, height_));
  }
  reaching_.clear();
  for (size_t i = 0; i < list.size(); ++i)
    if (rects[i].Meets(*only)) reaching_.push_back(list[i]);
  return reaching_;
}

void SceneRenderer::Submit(RenderStats& stats, const PixelRect* only) {
  const View& view = frame_.view;
  const Color& clear = view.clear;
  bool sky = view.camera && view.sky.a > 0;
  glClearColor(clear.r, clear.g, clear.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!view.camera) return;

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);  // counter-clockwise meshes, seen through the z flip
  glDisable(GL_BLEND);
  glUseProgram(program_);
  glUniformMatrix4fv(viewProj_, 1, GL_FALSE, glm::value_ptr(view.viewProj));
  glUniform3f(lightDir_, view.lightDir.x, view.lightDir.y, view.lightDir.z);
  glUniform3f(lightColor_, view.lightColor.r, view.lightColor.g, view.lightColor.b);
  glUniform3f(ambient_, view.ambient.r, view.ambient.g, view.ambient.b);
  glUniform3f(fogColor_, clear.r, clear.g, clear.b);
  glUniform2f(fogRange_, view.fogRange.x, view.fogRange.y);
  if (view.points) {
    glUniform3fv(pointPos_, view.points, glm::value_ptr(view.pointPos[0]));
    glUniform4fv(pointColor_, view.points, glm::value_ptr(view.pointColor[0]));
  }
  for (auto& [name, list] : frame_.solid) DrawBatch(meshes_[name], Reaching(name, list, only), stats);
  // The sky behind everything solid, on the far plane: only where nothing stands.
  if (sky) {
    glDisable(GL_CULL_FACE);
    glUseProgram(skyProgram_);
    glUniform3f(zenith_, view.sky.r, view.sky.g, view.sky.b);
    glUniform3f(horizon_, clear.r, clear.g, clear.b);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    glEnable(GL_CULL_FACE);
    glUseProgram(program_);
  }
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (auto& [name, list] : frame_.clear) DrawBatch(meshes_[name], Reaching(name, list, only), stats);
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
    // Sized to the batch (in steps of a few, so that a walker coming into
    // view does not make a new one every time), not doubled: the street's
    // pieces of ground alone are a quarter of a megabyte.
    constexpr size_t kStep = 64;
    m.capacity = (list.size() + kStep - 1) / kStep * kStep;
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m.capacity * sizeof(Instance)), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, list.data());
  glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_SHORT, nullptr, GLsizei(list.size()));
  ++stats.drawCalls;
}

}  // namespace eng
