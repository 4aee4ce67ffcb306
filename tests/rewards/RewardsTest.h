#pragma once
#include <string>

#include "../survival/CityTest.h"
#include "ads/AdBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "inventory/BagData.h"

// The city with the reward buttons, and what the bag holds.
class RewardsTest : public CityTest {
 protected:
  // How many of item `id` the stored bag holds.
  int Held(int id) {
    int n = 0;
    for (auto& cell : FromBagData(prefs().GetString("bagdata")).cells)
      if (cell.id == id) n += cell.num;
    return n;
  }
  bool Enabled(const std::string& path) { return At(path)->Get<eng::Button>()->interactable; }
  // The Android side reports the rewarded video watched to the end.
  void VideoWatched() {
    e().PostMessage("AdBridge", "viewsuccess", std::nullopt);
    t.Frames(1);
  }
  AdBridge& bridge() { return *AdBridge::_Instance.get(); }
  // The city started again, as the pause panel's restart does.
  void ReloadCity() {
    e().LoadScene("game");
    t.Frames(2);
  }
};
