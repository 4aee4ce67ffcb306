#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The data files under the assets folder: scenes/NAME.json, prefabs/NAME.json,
// text/NAME, and the pictures sprites/NAME.png and sounds sounds/NAME.wav the
// front end reads. Parsed scene and prefab files are kept, so a prefab is read once.
class Assets {
 public:
  explicit Assets(std::string root);
  const std::string& root() const { return root_; }
  std::string ScenePath(std::string_view name) const;
  std::string PrefabPath(std::string_view name) const;
  std::string TextPath(std::string_view name) const;
  std::string SpritePath(std::string_view name) const;
  std::string SoundPath(std::string_view name) const;
  // Null with `error` set when the file is missing or not valid JSON.
  const nlohmann::json* Scene(std::string_view name, std::string* error);
  const nlohmann::json* Prefab(std::string_view name, std::string* error);
  std::optional<std::string> Text(std::string_view name) const;

 private:
  const nlohmann::json* Parse(const std::string& path, std::string* error);
  std::string root_;
  struct Stamp {
    long long seconds, nanoseconds;  // last written
    uintmax_t size;
    bool operator==(const Stamp&) const = default;
  };
  struct Cached {
    std::unique_ptr<nlohmann::json> doc;
    Stamp stamp;
  };
  std::map<std::string, Cached, std::less<>> cache_;
};

// Names may not leave their folder: letters, digits, "_", "-", "." and "/"
// between plain parts.
bool SafeAssetName(std::string_view name);

}  // namespace eng
