/*
 * Turns the command line into an Options value, or into a one-line error. ParseOptions classifies
 * each name as a flag or a valued option, fetches the value from after '=' or from the next
 * argument, then checks and stores it. Defaults that depend on other options are settled after the
 * loop, so the order of arguments does not matter; when a valued option is repeated, the last one
 * wins.
 */
#include "app/Options.h"

#include "engine/device/ParseNumber.h"

namespace {

using Mode = host::StandInAds::Mode;

bool Size(std::string_view text, int* w, int* h) {
  // "1280x720" splits at index 4 into "1280" and "720"; with a second 'x', the rest goes to the
  // height and has to parse as a number.
  size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  auto pw = eng::ParseNumber<int>(text.substr(0, x)), ph = eng::ParseNumber<int>(text.substr(x + 1));
  if (!pw || !ph) return false;
  *w = *pw;
  *h = *ph;
  // The outputs are already written when this range check fails; the caller then drops the whole
  // Options value.
  return *w >= 1 && *h >= 1 && *w <= 16384 && *h <= 16384;
}

}  // namespace

const char* const kUsage =
    "usage: curbside [options]\n"
    "  --headless            no window, no GL, no audio; frames advance only when the script says so\n"
    "  --script FILE         run the driver commands of FILE ('-' = standard input), then exit\n"
    "  --data-dir DIR        preferences (DIR/prefs.sqlite) and the data folder DIR/\n"
    "                        (default $XDG_DATA_HOME/curbside, else ~/.local/share/curbside)\n"
    "  --scene NAME          the first scene: Main (city mode) or Splash (story mode); default Main\n"
    "  --seed N              seed of the game's random source (default: from the clock)\n"
    "  --date YYYY-MM-DD     the device's local date (default: the real date)\n"
    "  --ads MODE            stand-in ads: manual, demo, instant or desktop (default manual headless,\n"
    "                        desktop windowed)\n"
    "  --size WxH            screen size in pixels (default 1280x720)\n"
    "  --fps N               at most N frames a second in the window, 1 to 1000 (default 60)\n"
    "  --verbose             every log line on the terminal (default: warnings and errors;\n"
    "                        the whole log is in DIR/curbside.log)\n"
    "  --help                this text\n";

std::string DefaultDataDir(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && *xdgDataHome) return std::string(xdgDataHome) + "/curbside";
  if (home && *home) return std::string(home) + "/.local/share/curbside";
  return "";
}

std::optional<Options> ParseOptions(const std::vector<std::string_view>& args, std::string_view defaultDataDir,
                                    std::string* error) {
  Options o;
  std::optional<Mode> ads;
  std::optional<std::string> dataDir;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view name = args[i];
    std::optional<std::string_view> inlineValue;
    // Splits at the first '=', so "--data-dir=a=b" gives the value "a=b". Arguments without
    // leading dashes stay whole, which lets the error below quote them in full.
    if (size_t eq = name.find('='); name.starts_with("--") && eq != std::string_view::npos) {
      inlineValue = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    // The name has lost its "=value" part here, so "--headless=1" is still recognised and gets the
    // "takes no value" error.
    bool flag = name == "--headless" || name == "--help" || name == "--verbose";
    bool valued = name == "--script" || name == "--data-dir" || name == "--scene" || name == "--seed" ||
                  name == "--date" || name == "--ads" || name == "--size" ||
                  name == "--fps";
    if (!flag && !valued) {
      *error = name.starts_with("-") ? "unknown option " + std::string(name)
                                     : "unexpected argument '" + std::string(name) + "'";
      return std::nullopt;
    }
    if (flag) {
      if (inlineValue) {
        *error = std::string(name) + " takes no value";
        return std::nullopt;
      }
      (name == "--help" ? o.help : name == "--verbose" ? o.verbose : o.headless) = true;
      continue;
    }
    std::string_view value;
    if (inlineValue) {
      value = *inlineValue;
    } else if (i + 1 < args.size()) {
      // Consumes the next argument whatever it looks like: "--script --headless" reads a script
      // named "--headless" and does not set the flag.
      value = args[++i];
    } else {
      *error = std::string(name) + " needs a value";
      return std::nullopt;
    }
    // Returns nullopt so that a branch can set the error and leave in one statement.
    auto bad = [&](const char* what) {
      *error = std::string(name) + ": " + what + ", got '" + std::string(value) + "'";
      return std::nullopt;
    };
    // Catches "--scene=" as well as an empty separate argument, so the branches below have at
    // least one character.
    if (value.empty()) {
      *error = std::string(name) + " needs a value";
      return std::nullopt;
    }
    if (name == "--script") {
      o.script = std::string(value);
    } else if (name == "--data-dir") {
      dataDir = std::string(value);
    } else if (name == "--scene") {
      o.scene = std::string(value);
    } else if (name == "--seed") {
      auto seed = eng::ParseNumber<std::uint64_t>(value);
      if (!seed) return bad("expected a whole number 0 or more");
      o.seed = *seed;
    } else if (name == "--date") {
      o.date = eng::LocalDate::Parse(value);
      if (!o.date) return bad("expected a real date YYYY-MM-DD");
    } else if (name == "--ads") {
      if (value == "manual") ads = Mode::Manual;
      else if (value == "demo") ads = Mode::Demo;
      else if (value == "instant") ads = Mode::Instant;
      else if (value == "desktop") ads = Mode::Desktop;
      else return bad("expected manual, demo, instant or desktop");
    } else if (name == "--fps") {
      auto fps = eng::ParseNumber<int>(value);
      if (!fps || *fps < 1 || *fps > 1000) return bad("expected a whole number from 1 to 1000");
      o.fps = *fps;
    } else if (!Size(value, &o.width, &o.height)) {
      // The last branch is --size by elimination. A new name added to `valued` needs its own
      // branch above, or its value is parsed as a size.
      return bad("expected WIDTHxHEIGHT, e.g. 1280x720");
    }
  }
  // Waits until the loop is done because --headless may come after other options; an explicit
  // --ads wins over both defaults.
  o.ads = ads.value_or(o.headless ? Mode::Manual : Mode::Desktop);
  o.dataDir = dataDir.value_or(std::string(defaultDataDir));
  // Help needs no data folder, so --help works even with neither environment variable set.
  if (o.dataDir.empty() && !o.help) {
    *error = "no data folder: give --data-dir, or set XDG_DATA_HOME or HOME";
    return std::nullopt;
  }
  while (o.dataDir.size() > 1 && o.dataDir.back() == '/') o.dataDir.pop_back();
  // The loop above leaves at least one character, so "/tmp/x//" becomes "/tmp/x" while "/" stays.
  return o;
}
