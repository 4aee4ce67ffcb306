// Writes the game's pictures and sounds from their recipes:
//   curbside_assetgen ASSETS_DIR          writes what differs from its recipe
//   curbside_assetgen --check ASSETS_DIR  writes nothing; fails when a file differs
// Pictures go to ASSETS_DIR/sprites/<name>.png, sounds to ASSETS_DIR/sounds/<name>.wav.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "AssetFiles.h"
#include "Pictures.h"
#include "Sounds.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// Returns nullopt when the file cannot be opened, which File reports as missing; an empty file
// gives an empty string and so counts as present. Binary mode keeps newline translation from
// altering the bytes compared.
std::optional<std::string> Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Carries the mode and the running totals through all recipes. One bad file only raises a counter,
// so the rest are still handled and main picks the exit code at the end.
struct Run {
  fs::path root;
  bool check = false;
  int written = 0, differing = 0, failed = 0;

  // One file: `same` tells whether what is there already counts as the recipe's.
  void File(const fs::path& relative, const std::string& bytes, bool (*same)(const std::string&, const std::string&)) {
    fs::path path = root / relative;
    std::optional<std::string> old = Read(path);
    // A match leaves the file untouched in both modes, so a second run over unchanged output
    // writes nothing.
    if (old && same(*old, bytes)) return;
    if (check) {
      std::cerr << path.string() << (old ? ": differs from its recipe\n" : ": missing\n");
      ++differing;
      return;
    }
    // The error code is not examined: if the folder could not be made, the open below fails and
    // the flush test reports it.
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Flushing before the test brings out errors still held in the buffer; a failed open or write
    // also lands here.
    if (!out.flush()) {
      std::cerr << path.string() << ": cannot write\n";
      ++failed;
      return;
    }
    ++written;
  }
  // A picture that does not stretch has no border file.
  void NoFile(const fs::path& relative) {
    fs::path path = root / relative;
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    if (check) {
      std::cerr << path.string() << ": should not exist (the picture has no border)\n";
      ++differing;
    } else if (fs::remove(path, ec)) {
      // A removal counts as a written file in the final total.
      ++written;
    }
  }
};

bool Equal(const std::string& a, const std::string& b) { return a == b; }

}  // namespace

int main(int argc, char** argv) {
  Run run;
  std::string dir;
  bool bad = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--check") run.check = true;
    else if (dir.empty() && !a.starts_with("-")) dir = a;
    else bad = true;
  }
  if (bad || dir.empty()) {
    std::cerr << "usage: " << argv[0] << " [--check] ASSETS_DIR\n";
    return 2;
  }
  run.root = dir;
  for (const PictureRecipe& r : Pictures()) {
    Picture p = r.paint();
    run.File("sprites/" + r.name + ".png", PngBytes(p), SamePicture);
    // Both branches are needed: when a recipe loses its border, the old JSON must go.
    if (p.border > 0) run.File("sprites/" + r.name + ".json", BorderJson(p.border), Equal);
    else run.NoFile("sprites/" + r.name + ".json");
  }
  for (const SoundRecipe& r : Sounds()) run.File("sounds/" + r.name + ".wav", WavBytes(r.make(), kSampleRate), SameSound);
  if (run.check) {
    if (run.differing == 0) return 0;
    std::cerr << run.differing << " file(s) differ from their recipes in tools/assetgen: run the generator again "
                 "(tools/README.md), or, where an artist's file replaced one, delete its recipe\n";
    return 1;
  }
  std::cout << run.written << " file(s) written under " << run.root.string() << "\n";
  return run.failed ? 1 : 0;
}
