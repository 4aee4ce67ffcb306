#pragma once

namespace eng {

class Engine;

// Adds the world simulation to an engine, in frame order: physics before the
// behaviours' steps; animation, navigation and tweens after them.
void AddWorldSystems(Engine& engine);

}  // namespace eng
