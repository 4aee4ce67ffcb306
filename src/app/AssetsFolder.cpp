/*
 * Picks the assets folder: a non-empty override is returned unchecked, otherwise two places
 * relative to the binary are tested for a scenes directory.
 */
#include "app/AssetsFolder.h"

namespace {

bool HoldsAssets(const std::filesystem::path& folder) {
  // With the error code, an unreadable path counts as "no assets" instead of throwing.
  std::error_code ec;
  return std::filesystem::is_directory(folder / "scenes", ec);
}

}  // namespace

std::optional<std::string> FindAssetsFolder(const char* override, const std::filesystem::path& binary,
                                            std::string* looked) {
  if (override && *override) return std::string(override);
  // For /usr/bin/curbside the places become /usr/share/curbside/assets, then /usr/assets.
  const std::filesystem::path bin = binary.parent_path();
  const std::filesystem::path places[] = {bin / ".." / "share" / "curbside" / "assets", bin / ".." / "assets"};
  looked->clear();
  for (const auto& place : places) {
    std::filesystem::path clean = place.lexically_normal();
    if (HoldsAssets(clean)) return clean.string();
    *looked += (looked->empty() ? "" : ", ") + clean.string();
  }
  return std::nullopt;
}

std::filesystem::path RunningBinary() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self;
}
