#pragma once
#include "encounters/Stander.h"

// The office worker in his suit, case in hand: stands, and turns to a player within 2 units.
class workman : public Stander {};
