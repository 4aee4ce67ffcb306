/*
 * Searches a scene's JSON for sprite names and decodes those pictures on a worker thread, which
 * fills `read_` while the constructing thread goes on. Take joins that thread before it looks in
 * the map, so the map needs no lock between the two. The first Take therefore waits for the whole
 * reading, not just for its own picture.
 */
#include "engine/sdl/PicturePrefetch.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Assets.h"
#include "engine/device/Threads.h"

namespace eng {

namespace {

// A file that won't open and one that doesn't parse both come back as nothing, without an
// exception.
std::optional<nlohmann::json> ReadJson(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return std::nullopt;
  auto doc = nlohmann::json::parse(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>(), nullptr,
                                   /*allow_exceptions=*/false);
  if (doc.is_discarded()) return std::nullopt;
  return doc;
}

// Every picture name under `j`, the prefabs it names searched in turn (each once).
void Collect(const Assets& assets, const nlohmann::json& j, std::set<std::string>& prefabs,
             std::vector<std::string>& names) {
  if (j.is_array()) {
    for (const auto& v : j) Collect(assets, v, prefabs, names);
    return;
  }
  if (!j.is_object()) return;
  // Drops the whole subtree under an inactive object; one without the key counts as active.
  if (auto active = j.find("active"); active != j.end() && *active == false) return;
  for (const auto& [key, v] : j.items()) {
    if (key == "sprite" && v.is_string() && !v.get_ref<const std::string&>().empty()) {
      // A linear search, so that the names stay in the order they are first met.
      if (std::find(names.begin(), names.end(), v) == names.end()) names.push_back(v);
    } else if (key == "prefab" && v.is_string()) {
      const std::string& name = v.get_ref<const std::string&>();
      // The name goes into the set before its file is read, so prefabs that name each other in a
      // circle end the recursion.
      if (!SafeAssetName(name) || !prefabs.insert(name).second) continue;
      if (auto doc = ReadJson(assets.PrefabPath(name))) Collect(assets, *doc, prefabs, names);
    } else {
      Collect(assets, v, prefabs, names);
    }
  }
}

}  // namespace

PicturePrefetch::PicturePrefetch(std::string assetsRoot, std::string scene)
    : root_(std::move(assetsRoot)), scene_(std::move(scene)) {
  // On one thread, reading ahead would only read the scene's file twice.
  if constexpr (kThreads) thread_ = std::thread([this] { Read(); });
}

// The thread uses this object's members, and destroying a std::thread that is still joinable ends
// the program.
PicturePrefetch::~PicturePrefetch() {
  if (thread_.joinable()) thread_.join();
}

std::vector<std::string> PicturePrefetch::ScenePictures(const std::string& assetsRoot, const std::string& scene) {
  std::vector<std::string> names;
  const Assets assets(assetsRoot);
  std::set<std::string> prefabs;
  if (!SafeAssetName(scene)) return names;
  if (auto doc = ReadJson(assets.ScenePath(scene))) Collect(assets, *doc, prefabs, names);
  return names;
}

void PicturePrefetch::Read() {
  const Assets assets(root_);
  for (const std::string& name : ScenePictures(root_, scene_)) {
    SpriteImage img;
    std::string why;
    if (SafeAssetName(name) && SpriteLoader::Load(assets.SpritePath(name), &img, &why)) read_[name] = std::move(img);
  }
}

std::optional<SpriteImage> PicturePrefetch::Take(const std::string& name) {
  if (thread_.joinable()) thread_.join();
  auto it = read_.find(name);
  if (it == read_.end()) return std::nullopt;
  std::optional<SpriteImage> img(std::move(it->second));
  // With the emptied entry gone, a second Take of the same name finds nothing instead of a
  // moved-from picture.
  read_.erase(it);
  return img;
}

}  // namespace eng
