#pragma once
#include "engine/core/Behaviour.h"

// A behaviour of the menu layout with nothing to do.
class create : public eng::Behaviour {};
