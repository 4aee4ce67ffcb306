#pragma once
#include "scavenging/SearchPanel.h"

// The trash-can search panel, resource "laji2": 12 cells, 1 trap, the keys
// "lajitong1" to "lajitong6", refreshed by rewarded-video outcome 3.
class laji2 : public SearchPanel {
 public:
  laji2();
};
