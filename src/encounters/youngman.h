#pragma once
#include "encounters/Walker.h"

// The young man in his hoodie: walks between his waypoints, stops within 4 units of the player.
class youngman : public Walker {};
