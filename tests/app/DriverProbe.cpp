/*
 * Turns what happens to the probe into counters and texts that a driver script can read back.
 * Update and OnPointer note input as it arrives, while the other methods reach the Android host,
 * the date and the application when called. The registration at the end makes the operations
 * callable by name, from scenes and messages alike.
 */
#include "DriverProbe.h"

#include "engine/device/AndroidHost.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

void DriverProbe::Update() {
  ++updates;
  if (engine().input().GetKeyDown("space")) ++keys;
}

unsigned DriverProbe::PointerEvents() const {
  // A kind added here needs its own name in OnPointer, where whatever is not matched falls through
  // to "end".
  return eng::kPointerDown | eng::kPointerUp | eng::kPointerClick | eng::kBeginDrag | eng::kDrag | eng::kEndDrag;
}

void DriverProbe::OnPointer(eng::PointerKind kind, eng::PointerEvent&) {
  const char* name = kind == eng::kPointerDown  ? "down"
                     : kind == eng::kPointerUp  ? "up"
                     : kind == eng::kPointerClick ? "click"
                     : kind == eng::kBeginDrag  ? "begin"
                     : kind == eng::kDrag       ? "drag"
                                                : "end";
  // A press dragged over three frames thus reads "begin,drag,end", however many drag events came
  // between.
  if (!pointer.empty() && kind == eng::kDrag && pointer.ends_with("drag")) return;  // one "drag" per run of them
  pointer += (pointer.empty() ? "" : ",") + std::string(name);
}

void DriverProbe::AskVideo() { engine().android()->CallStatic("showVideoInGame", {}); }

void DriverProbe::ReadDate() { day = engine().date().Today().DayNumber(); }

void DriverProbe::QuitGame() { engine().app().Quit(); }

CURBSIDE_CLASS(DriverProbe, c.op("Add", &DriverProbe::Add)
                                .op("Scale", &DriverProbe::Scale)
                                .op("Say", &DriverProbe::Say)
                                .op("Point", &DriverProbe::Point)
                                .op("Both", &DriverProbe::Both)
                                .op("AskVideo", &DriverProbe::AskVideo)
                                .op("viewsuccess", &DriverProbe::viewsuccess)
                                .op("ReadDate", &DriverProbe::ReadDate)
                                .op("Changed", &DriverProbe::Changed)
                                .op("QuitGame", &DriverProbe::QuitGame););
