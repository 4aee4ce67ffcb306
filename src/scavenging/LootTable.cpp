/*
 * Turns a uniform draw into an item through ascending ranges.
 */
#include "scavenging/LootTable.h"

#include "engine/device/Device.h"

int ItemOfDraw(int r) {
  if (r < 1 || r > 110) return 0;
  if (r <= 9) return 100 + r;
  // A draw of 27 gives 110 + 17 / 5 = 113.
  if (r <= 49) return 110 + (r - 10) / 5;
  if (r <= 64) return 118;
  if (r <= 84) return 119;
  if (r <= 94) return 120;
  if (r <= 107) return 121;
  return 122 + (r - 108);
}

int DrawItem(eng::RandomSource& random) { return ItemOfDraw(random.Range(1, 110)); }
