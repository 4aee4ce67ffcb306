#pragma once
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "../support/TestEngine.h"
#include "app/Program.h"

// A small scene for driver tests, in an assets folder of its own:
//   AdBridge (DriverProbe: hears viewsuccess)
//   Canvas: pad (Image + DriverProbe, left of centre), entry (TextEntry with a
//           label, tells pad Changed), panel (hidden: deep, tag "deeptag"),
//           twin (tag "thing")
//   World: body (DriverProbe), twin (tag "thing")
//   Ghost (hidden): inner (Text "boo")
inline const char* kDriverScene = R"({"objects": [
  {"name": "AdBridge", "components": [{"class": "DriverProbe"}]},
  {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
   "components": [{"class": "Canvas"}],
   "children": [
     {"name": "pad", "rect": {"size": [200, 100]}, "position": [-300, 0],
      "components": [{"class": "Image"},
                     {"class": "DriverProbe", "other": "Canvas/entry", "others": ["Canvas/pad", "Canvas/panel/deep"],
                      "words": ["a", "b c"], "asset": "note.txt",
                      "onPing": [{"target": "Canvas/pad", "op": "Add", "args": [2]}]}]},
     {"name": "entry", "rect": {"size": [300, 60]}, "position": [200, 0],
      "components": [{"class": "Image"},
                     {"class": "TextEntry", "textComponent": "Canvas/entry/label",
                      "onValueChanged": [{"target": "Canvas/pad", "op": "Changed"}]}],
      "children": [{"name": "label", "rect": {"size": [300, 60]}, "components": [{"class": "Text", "text": ""}]}]},
     {"name": "panel", "active": false, "rect": {"size": [100, 100]},
      "children": [{"name": "deep", "tag": "deeptag", "components": [{"class": "Text", "text": "deep"}]}]},
     {"name": "twin", "tag": "thing"}
   ]},
  {"name": "World", "children": [{"name": "body", "components": [{"class": "DriverProbe"}]},
                                 {"name": "twin", "tag": "thing"}]},
  {"name": "Ghost", "active": false, "children": [{"name": "inner", "components": [{"class": "Text", "text": "boo"}]}]}
]})";

// What a run of the program printed and returned.
struct DriverRun {
  int status = -1;
  std::string out, err;
};

class DriverFixture {
 public:
  DriverFixture() {
    assets.Scene("Drive", kDriverScene);
    assets.TextFile("note.txt", "a note");
  }
  // Runs the program headless on a script (standard input) against the driver scene.
  DriverRun RunScript(const std::string& script, std::vector<std::string> extra = {}) {
    setenv("CURBSIDE_ASSETS", assets.root().c_str(), 1);
    std::vector<std::string> args = {"--headless", "--data-dir", data.Path(), "--scene", "Drive", "--script", "-"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::istringstream in(script);
    std::ostringstream out, err;
    DriverRun r;
    r.status = RunProgram(args, in, out, err, [] { return false; });
    r.out = out.str();
    r.err = err.str();
    return r;
  }
  eng::testutil::TestAssets assets;
  eng::testutil::TempDir data;
};
