#pragma once

namespace eng {
class Engine;
}

// The new-day test shared by both bridges: the key "AllDay" lists every day
// the test has run on, each as "/" and the long date text. True (and the day
// added) when today is not in the list yet.
bool IsNewDay(eng::Engine& engine);
