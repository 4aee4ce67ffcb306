#pragma once

namespace eng {
class RandomSource;
}

// The item of a filled bin cell for a draw r from 1 to 110: 1 to 9 give 101
// to 109, then five draws each for 110 to 117, 15 for 118, 20 for 119, 10
// for 120, 13 for 121, and one each for 122, 123 and 124. 0 outside 1..110.
int ItemOfDraw(int r);

// Draws r uniformly from 1 to 110 and gives its item.
int DrawItem(eng::RandomSource& random);
