#include "app/Program.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/AssetsFolder.h"
#include "app/Options.h"
#include "app/Runtime.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "engine/setup/FrameLoop.h"

// The leak checker's, where the build has one (the sanitizer builds).
extern "C" __attribute__((weak)) void __lsan_do_leak_check();

namespace {

constexpr std::size_t kMaxScript = 16 << 20;

// At most kMaxScript bytes of `in`; nullopt when there is more.
std::optional<std::string> ReadCapped(std::istream& in) {
  std::string text;
  char block[1 << 16];
  while (in.read(block, sizeof block) || in.gcount() > 0) {
    text.append(block, std::size_t(in.gcount()));
    if (text.size() > kMaxScript) return std::nullopt;
  }
  if (in.bad()) return std::nullopt;
  return text;
}

// The script's text, or nullopt with `why` set. Only a regular file is
// opened: a FIFO would block the game before its first frame, and a device
// (/dev/zero) reads without end. Standard input may be a pipe.
std::optional<std::string> ReadScript(const std::string& file, std::istream& in, std::string& why) {
  std::optional<std::string> text;
  if (file == "-") {
    text = ReadCapped(in);
  } else {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      why = std::filesystem::exists(file, ec) ? ": not a regular file" : "";
      return std::nullopt;
    }
    std::ifstream f(file, std::ios::binary);
    if (!f) return std::nullopt;
    text = ReadCapped(f);
  }
  if (!text) why = ": larger than " + std::to_string(kMaxScript >> 20) + " MB, or unreadable";
  return text;
}

}  // namespace

int RunProgram(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
               const std::function<bool()>& stop, bool endProcess) {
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
    std::string why;
    auto text = ReadScript(*options->script, in, why);
    if (!text) {
      err << "curbside: cannot read the script " << *options->script << why << std::endl;
      return 2;
    }
    script = ParseScript(*text, &error);
    if (!script) {
      err << error << std::endl;
      return 2;
    }
  }
  std::string looked;
  auto assets = FindAssetsFolder(std::getenv("CURBSIDE_ASSETS"), RunningBinary(), &looked);
  if (!assets) {
    err << "curbside: cannot find the game's assets (looked in " << looked
        << "); set CURBSIDE_ASSETS to the assets folder" << std::endl;
    return 2;
  }
  const bool draws =
      script && std::any_of(script->begin(), script->end(), [](const Command& c) { return c.verb == Verb::Screenshot; });
  auto game = Runtime::Create(*options, *assets, &error, draws);
  if (!game) {
    err << "curbside: " << error << std::endl;
    return 2;
  }
  int status = 0;
  if (script) {
    status = ScriptRunner(*game, out, err, stop).Run(*script);
  } else {
    game->Play(stop);
    if (eng::kLoopOutlivesCaller) {
      // The page plays on after main has returned; the game lives as long as it.
      static std::unique_ptr<Runtime> playing;
      playing = std::move(game);
      return 0;
    }
  }
  if (auto refused = game->RefusedScene()) {
    err << "curbside: " << *refused << std::endl;
    status = 2;
  }
  game->Shutdown();  // the save is complete here
  if (endProcess) {
    // The system takes the window, the GL context, the sound device and the
    // memory back at once; taking the game down object by object cost more
    // than the floor's whole start-up. A build that looks for leaks looks
    // now, with the game still held here.
    out.flush();
    err.flush();
    std::fflush(nullptr);
    if (__lsan_do_leak_check) __lsan_do_leak_check();
    std::_Exit(status);
  }
  return status;
}
