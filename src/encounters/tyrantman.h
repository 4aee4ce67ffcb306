#pragma once
#include "encounters/Walker.h"

// The tycoon in his robe: walks between his waypoints, stops within 4 units of the player.
class tyrantman : public Walker {};
