#pragma once
#include "encounters/Stander.h"

// The beauty on her way to a date: stands, and turns to a player within 2 units.
class beautywoman : public Stander {};
