#include "engine/sdl/LitShapes.h"

#include <cstring>
#include <glm/matrix.hpp>

namespace eng {

namespace {

// Lit parts of large meshes (the street, the pavements, the fronts of the
// houses) go out in pieces about this size, lit at their corners.
constexpr float kLitTile = 3;
constexpr float kPieceOverlap = 0.01f;

glm::mat3 NormalMatrix(const glm::mat4& model) { return glm::transpose(glm::inverse(glm::mat3(model))); }

}  // namespace

glm::vec3 LitShapes::HalfSize(std::string_view mesh) {
  if (mesh == "capsule") return {0.5f, 1, 0.5f};
  if (mesh == "plane") return {0.5f, 0, 0.5f};
  return glm::vec3(0.5f);
}

void LitShapes::Begin(const std::vector<PointLightSpot>& lamps) {
  ++frame_;
  bool same = lamps.size() == lamps_.size() &&
              (lamps.empty() || std::memcmp(lamps.data(), lamps_.data(), lamps.size() * sizeof lamps[0]) == 0);
  if (!same) {
    lamps_ = lamps;
    ++lampsVersion_;
  }
}

const LitShapes::Shapes& LitShapes::Of(const void* key, const std::string& mesh, const glm::mat4& world, bool solid) {
  Kept& k = kept_[key];
  if (k.frame == 0 || k.lamps != lampsVersion_ || k.solid != solid || k.mesh != mesh ||
      std::memcmp(&k.world, &world, sizeof world) != 0) {
    k.world = world;
    k.mesh = mesh;
    k.solid = solid;
    k.lamps = lampsVersion_;
    Work(k);
  }
  k.frame = frame_;
  return k.shapes;
}

void LitShapes::Work(Kept& k) const {
  std::vector<Shape>& out = k.shapes.list;
  out.clear();
  // A lit box goes out as its six faces, and lit planes in pieces; only
  // solid ones: overlapping see-through pieces would show their seams.
  const bool box = k.mesh == "box";
  const glm::vec3 half = HalfSize(k.mesh);
  const bool cutUp = k.solid && (box || k.mesh == "plane") && WorthCutting(k.world, half, lamps_, kLitTile);
  k.shapes.mesh = cutUp ? "plane" : k.mesh;
  if (!cutUp) {
    Shape s{k.world, NormalMatrix(k.world), {}, {}, {}};
    WorldBox(k.world, half, &s.lo, &s.hi);
    s.lights = LightsReaching(lamps_, s.lo, s.hi);
    out.push_back(s);
    return;
  }
  auto cut = [&](const glm::mat4& plane) {
    glm::mat3 normal = NormalMatrix(plane);
    std::vector<LitPiece> pieces;
    CutForLights(plane, lamps_, kLitTile, kPieceOverlap, &pieces);
    for (const LitPiece& p : pieces) {
      Shape s{p.model, normal, p.lights, {}, {}};
      WorldBox(p.model, HalfSize("plane"), &s.lo, &s.hi);
      out.push_back(s);
    }
  };
  if (!box) cut(k.world);
  else
    for (const glm::mat4& face : BoxFaces(k.world)) cut(face);
}

void LitShapes::End() {
  std::erase_if(kept_, [&](const auto& entry) { return entry.second.frame != frame_; });
}

}  // namespace eng
