/*
 * Turns boxes into triangles, then into a one-tile Detour mesh. Build runs Recast's stages in a
 * fixed order, each fed by the last: height field, compact field, eroded area, regions, contours,
 * polygons. The result is packed into Detour's own data, so the intermediates can be freed on
 * return. A failing stage ends the build with null and a message, if the caller passed somewhere
 * to put it.
 */
#include "engine/world/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>

namespace eng {

void NavMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

namespace {

// Makes a Recast free function a stateless deleter, so early returns in Build release the
// intermediates.
template <class T, void (*Free)(T*)>
struct RcFree {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RcFree<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, RcFree<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, RcFree<rcContourSet, rcFreeContourSet>>;
using Polys = std::unique_ptr<rcPolyMesh, RcFree<rcPolyMesh, rcFreePolyMesh>>;

constexpr unsigned short kWalkFlag = 1;  // every polygon; query filters pass it

}  // namespace

// The bits of a corner's index pick its signs: corner 6 (binary 110) is at -x, +y, +z. The face
// table relies on this numbering.
void NavMeshBuilder::AddBox(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& h) {
  int base = int(verts_.size() / 3);
  for (int i = 0; i < 8; ++i) {
    glm::vec3 corner((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    glm::vec3 p = center + rotation * corner;
    verts_.insert(verts_.end(), {p.x, p.y, p.z});
  }
  // Faces wound counter-clockwise seen from outside, as Recast expects for
  // the up-facing ones.
  static const int faces[12][3] = {{2, 6, 7}, {2, 7, 3}, {0, 1, 5}, {0, 5, 4}, {0, 2, 3}, {0, 3, 1},
                                   {4, 5, 7}, {4, 7, 6}, {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}};
  // Indices are shifted past the earlier corners; a second box starts at 8.
  for (auto& f : faces) tris_.insert(tris_.end(), {base + f[0], base + f[1], base + f[2]});
}

NavMeshPtr NavMeshBuilder::Build(const NavMeshSettings& s, std::string* error) const {
  auto fail = [&](const char* what) {
    if (error) *error = what;
    return NavMeshPtr();
  };
  if (tris_.empty()) return fail("no solid scenery");
  int nverts = int(verts_.size() / 3), ntris = int(tris_.size() / 3);

  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.maxSlope;
  // Height and radius round up and climb rounds down, so sampling never makes the agent smaller or
  // more able than asked. The defaults give 20 cells of headroom, 4 of climb and 1 of radius.
  cfg.walkableHeight = int(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = int(std::floor(s.agentClimb / s.cellHeight));
  cfg.walkableRadius = int(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = int(12 / s.cellSize);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  rcCalcBounds(verts_.data(), nverts, cfg.bmin, cfg.bmax);
  // Room for the half-cell lowering below, which would otherwise drop the lowest surface out of
  // the grid, and for an agent standing on the highest one.
  cfg.bmin[1] -= cfg.ch;
  cfg.bmax[1] += s.agentHeight;
  // Recast puts a surface's span top in the cell above it, so the mesh would
  // float up to a cell high; lowering the scenery by half a cell keeps the
  // mesh within half a cell of the surface (exact on cell-aligned ground).
  std::vector<float> verts = verts_;
  for (int i = 0; i < nverts; ++i) verts[i * 3 + 1] -= cfg.ch / 2;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  // Recast's polygon mesh keeps grid coordinates in 16 bits; at 0.5 m a cell the limit is about 32
  // km a side.
  if (cfg.width >= 0xffff || cfg.height >= 0xffff) return fail("the scenery is too large for one navigation tile");

  rcContext ctx(false);
  Heightfield hf(rcAllocHeightfield());
  if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return fail("out of memory for the height field");
  // Area 0 is not walkable; the next call marks just the triangles within the slope limit.
  std::vector<unsigned char> areas(ntris, 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris_.data(), ntris, areas.data());
  if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, tris_.data(), areas.data(), ntris, *hf, cfg.walkableClimb))
    return fail("could not rasterize the scenery");
  // This filter can make low steps walkable, so it runs before the two that take ledges and
  // low-ceilinged spans away.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

  Compact chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf))
    return fail("could not compact the height field");
  hf.reset();
  // Must come before the regions, so that the polygons already keep the agent's radius from walls
  // and its centre can follow their edges.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return fail("could not erode the walkable area");
  // Watershed regions: their compact polygons keep the polygon mesh quick to
  // build; the long strips of monotone regions made it the slowest step.
  if (!rcBuildDistanceField(&ctx, *chf) || !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
    return fail("could not build regions");
  Contours cset(rcAllocContourSet());
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
    return fail("could not trace contours");
  Polys pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return fail("could not build polygons");
  if (pmesh->npolys == 0) return fail("nothing is walkable");
  // Recast leaves the flags at zero, and a Detour filter passes only polygons that share a flag
  // with it.
  for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = kWalkFlag;

  dtNavMeshCreateParams p{};
  p.verts = pmesh->verts;
  p.vertCount = pmesh->nverts;
  p.polys = pmesh->polys;
  p.polyAreas = pmesh->areas;
  p.polyFlags = pmesh->flags;
  p.polyCount = pmesh->npolys;
  p.nvp = pmesh->nvp;
  // Detour takes these in world units, unlike the cell counts in cfg.
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.agentClimb;
  rcVcopy(p.bmin, pmesh->bmin);
  rcVcopy(p.bmax, pmesh->bmax);
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&p, &data, &size)) return fail("could not pack the navigation mesh");
  NavMeshPtr mesh(dtAllocNavMesh());
  // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds; until then it has to be
  // freed here.
  if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    return fail("could not load the navigation mesh");
  }
  return mesh;
}

}  // namespace eng
