#pragma once
#include "encounters/Walker.h"

// The old man with his stick: walks between his waypoints, stops within 4 units of the player.
class oldman : public Walker {};
