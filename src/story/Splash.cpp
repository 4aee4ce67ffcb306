/*
 * Waits 8 s in a routine, then loads the main menu.
 */
#include "story/Splash.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

void Splash::Start() { StartRoutine(ToMenu()); }

eng::Routine Splash::ToMenu() {
  co_await eng::Seconds(8);
  engine().LoadScene("MainMenu");
}

CURBSIDE_CLASS(Splash);
