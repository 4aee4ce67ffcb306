#pragma once
#include "encounters/Walker.h"

// The young woman: walks between her waypoints, stops within 4 units of the player.
class youngwoman : public Walker {};
