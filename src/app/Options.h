#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/Device.h"
#include "host/StandInAds.h"

// The command line of build/curbside.
struct Options {
  bool help = false;
  bool headless = false;
  bool verbose = false;  // every log line on stderr, not only warnings and errors
  std::optional<std::string> script;  // "-" = standard input
  std::string dataDir;                // without a trailing slash
  std::string scene = "Main";
  std::optional<std::uint64_t> seed;
  std::optional<eng::LocalDate> date;
  host::StandInAds::Mode ads = host::StandInAds::Mode::Demo;
  int width = 1280, height = 720;
  int fps = 60;  // the window's frame-rate cap
};

// Where the data folder goes when --data-dir is not given:
// $XDG_DATA_HOME/curbside, else $HOME/.local/share/curbside (null or empty
// variables count as unset). Empty when neither is set.
std::string DefaultDataDir(const char* xdgDataHome, const char* home);

// Parses the arguments after the program name. Null with `error` set (one
// line, naming the option) for an unknown option, a missing or bad value, or
// a data folder that cannot be worked out. --opt=value is accepted too.
std::optional<Options> ParseOptions(const std::vector<std::string_view>& args, std::string_view defaultDataDir,
                                    std::string* error);

extern const char* const kUsage;
