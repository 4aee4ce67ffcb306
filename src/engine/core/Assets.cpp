/*
 * Maps asset names to paths under the root and loads the files. Scene and Prefab check the name,
 * then share Parse, which keeps each parsed document with the file's time and size. Text checks
 * the name too but reads the file afresh on each call.
 */
#include "engine/core/Assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

namespace eng {

Assets::Assets(std::string root) : root_(std::move(root)) {}

// Checks the name part by part between slashes: "ui/a.txt" passes, while "ui//a", "../a" and "/a"
// are refused.
bool SafeAssetName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    // Unsigned, because isalnum must not be given a negative value. Bytes from 0x80 up pass, which
    // lets UTF-8 names through.
    for (unsigned char c : part)
      if (!(std::isalnum(c) || c == '_' || c == '-' || c == '.' || c >= 0x80)) return false;
    start = end + 1;
  }
  return true;
}

// These five only join strings and do not check the name; Scene, Prefab and Text do that before
// they use a path.
std::string Assets::ScenePath(std::string_view name) const { return root_ + "/scenes/" + std::string(name) + ".json"; }
std::string Assets::PrefabPath(std::string_view name) const { return root_ + "/prefabs/" + std::string(name) + ".json"; }
std::string Assets::TextPath(std::string_view name) const { return root_ + "/text/" + std::string(name); }
std::string Assets::SpritePath(std::string_view name) const { return root_ + "/sprites/" + std::string(name) + ".png"; }
std::string Assets::SoundPath(std::string_view name) const { return root_ + "/sounds/" + std::string(name) + ".wav"; }

const nlohmann::json* Assets::Scene(std::string_view name, std::string* error) {
  if (!SafeAssetName(name)) {
    if (error) *error = "bad scene name \"" + std::string(name) + "\"";
    return nullptr;
  }
  return Parse(ScenePath(name), error);
}

const nlohmann::json* Assets::Prefab(std::string_view name, std::string* error) {
  if (!SafeAssetName(name)) {
    if (error) *error = "bad prefab name \"" + std::string(name) + "\"";
    return nullptr;
  }
  return Parse(PrefabPath(name), error);
}

std::optional<std::string> Assets::Text(std::string_view name) const {
  std::error_code ec;
  // The error_code form reports a failed lookup as false instead of throwing.
  if (!SafeAssetName(name) || !std::filesystem::is_regular_file(TextPath(name), ec)) return std::nullopt;
  std::ifstream in(TextPath(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

const nlohmann::json* Assets::Parse(const std::string& path, std::string* error) {
  // A file changed on disk since it was parsed is read again. One stat tells
  // both time and size: a prefab copied many times a frame asks each time.
  struct stat st {};
  const bool found = ::stat(path.c_str(), &st) == 0;
  // Taken before the file is read: if the file changes in between, the stored stamp is the older
  // one and the next call reads it again.
  const Stamp stamp{found ? st.st_mtim.tv_sec : 0, found ? st.st_mtim.tv_nsec : 0, found ? uintmax_t(st.st_size) : 0};
  if (auto it = cache_.find(path); it != cache_.end()) {
    if (found && it->second.stamp == stamp) return it->second.doc.get();
    // Frees the old document, so a pointer returned earlier for this path is no longer valid.
    // Callers must not keep one across another request for the same file. A file that has
    // disappeared also loses its entry here.
    cache_.erase(it);
  }
  // Only a regular file is opened: a FIFO would block the game for good.
  if (found && !S_ISREG(st.st_mode)) {
    if (error) *error = path + ": not a regular file";
    return nullptr;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot read the file";
    return nullptr;
  }
  // The last two arguments turn exceptions off and allow comments in the file.
  auto doc = std::make_unique<nlohmann::json>(nlohmann::json::parse(in, nullptr, false, true));
  // A failed parse is not kept, so the next request tries the file again.
  if (doc->is_discarded()) {
    if (error) *error = path + ": not valid JSON";
    return nullptr;
  }
  return cache_.emplace(path, Cached{std::move(doc), stamp}).first->second.doc.get();
}

}  // namespace eng
