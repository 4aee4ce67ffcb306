#include "app/Program.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "app/Runtime.h"
#include "app/Options.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"

namespace {

std::optional<std::string> ReadAll(const std::string& file, std::istream& in) {
  if (file == "-") return std::string(std::istreambuf_iterator<char>(in), {});
  // A folder opens like a file and reads as nothing: an empty script that passes.
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) return std::nullopt;
  std::ifstream f(file, std::ios::binary);
  if (!f) return std::nullopt;
  std::ostringstream text;
  text << f.rdbuf();
  if (f.bad()) return std::nullopt;
  return text.str();
}

std::string AssetsRoot() {
  const char* env = std::getenv("CURBSIDE_ASSETS");
  return env && *env ? env : CURBSIDE_ASSETS;
}

}  // namespace

int RunProgram(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
               const std::function<bool()>& stop) {
  std::vector<std::string_view> views(args.begin(), args.end());
  std::string error;
  auto options = ParseOptions(views, DefaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")), &error);
  if (!options) {
    err << "curbside: " << error << "\n(curbside --help lists the options)" << std::endl;
    return 2;
  }
  if (options->help) {
    out << kUsage;
    return 0;
  }
  std::optional<std::vector<Command>> script;
  if (options->script) {
    auto text = ReadAll(*options->script, in);
    if (!text) {
      err << "curbside: cannot read the script " << *options->script << std::endl;
      return 2;
    }
    script = ParseScript(*text, &error);
    if (!script) {
      err << error << std::endl;
      return 2;
    }
  }
  auto game = Runtime::Create(*options, AssetsRoot(), &error);
  if (!game) {
    err << "curbside: " << error << std::endl;
    return 2;
  }
  if (!game->LoadScene(options->scene, &error)) {
    err << "curbside: " << error << std::endl;
    return 2;
  }
  int status = 0;
  if (script) {
    status = ScriptRunner(*game, out, err, stop).Run(*script);
  } else {
    game->Play(stop);
  }
  if (auto refused = game->RefusedScene()) {
    err << "curbside: " << *refused << std::endl;
    status = 2;
  }
  game->Shutdown();
  return status;
}
