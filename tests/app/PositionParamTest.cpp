// The driver's read-outs of the world: positions and animation parameters.
#include <gtest/gtest.h>

#include <filesystem>

#include "DriverScene.h"

namespace {

class WorldReadouts : public ::testing::Test, public DriverFixture {
 protected:
  // DriverFixture's constructor runs first and writes its own Drive scene; this one is written
  // under the same name afterwards, so RunScript opens this world instead.
  WorldReadouts() {
    std::filesystem::create_directories(assets.dir / "animators");
    eng::testutil::WriteFile(assets.dir / "animators/hop.json",
                             R"({"parameters": {"state": 2}, "states": [{"name": "idle"}]})");
    assets.Scene("Drive", R"({"objects": [
      {"name": "World", "position": [1, 0, 0], "children": [
        {"name": "body", "position": [0.5, -2, 3.25], "components": [{"class": "Animator", "controller": "hop"}]},
        {"name": "rock"}]}]})");
  }
};

TEST_F(WorldReadouts, PositionsAndParametersPrintAndCompare) {
  auto r = RunScript(
      "step\n"
      "print position World/body\n"
      "print param World/body state\n"
      "print param World/body absent\n"
      "expect param World/body state 2\n"
      "expect param World/body state 3\n"
      "expect param World/rock state 0\n"
      "expect param World/nobody state 0\n");
  // A failed expect does not stop the script: the later lines still run, and the status is 1 at
  // the end.
  EXPECT_EQ(r.status, 1) << r.err;
  // Positions are in world space: World's x of 1 plus the body's 0.5 gives 1.500. An absent
  // parameter prints as 0, and the FAIL numbers are script lines counted from 1, with "step" as
  // the first.
  EXPECT_EQ(r.out,
            "position World/body=1.500 -2.000 3.250\n"
            "param World/body state=2\n"
            "param World/body absent=0\n"
            "FAIL 6: param World/body state=3 / param World/body state=2\n"
            "FAIL 7: param World/rock state=0 / no Animator on World/rock\n"
            "FAIL 8: param World/nobody state=0 / missing World/nobody\n"
            "expect: 1 passed, 3 failed\n");
}

TEST_F(WorldReadouts, ReadOutsThatCannotRunOrParseSayWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {"print position Nowhere", "script line 2: no object at Nowhere"},
      {"print param World/rock state", "script line 2: print param: no Animator on World/rock"},
      {"print position", "script line 2: expected print position PATH"},
      {"print param World/body", "script line 2: expected print param PATH NAME"},
      {"expect param World/body state", "script line 2: expected expect param PATH NAME VALUE"},
      {"expect param World/body state 1.5",
       "script line 2: VALUE must be a whole number from -2147483648 to 2147483647, got '1.5'"},
  };
  for (auto& [line, message] : cases) {
    SCOPED_TRACE(line);
    // The leading step makes the tested line number 2, as the messages say.
    auto r = RunScript(std::string("step\n") + line + "\n");
    // Status 2 marks a script that could not be carried out, apart from the 1 of failed expects.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, std::string(message) + "\n");
  }
}

}  // namespace
