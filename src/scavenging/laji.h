#pragma once
#include "scavenging/SearchPanel.h"

// The trash-box search panel, resource "laji1": 32 cells, 3 traps, the
// keys "lajixiang1" to "lajixiang4", refreshed by rewarded-video outcome 2.
class laji : public SearchPanel {
 public:
  laji();
};
