// The city's layout for the player: every bin key on one bin with a trigger
// volume, the traders' tags, and a navigation mesh over the street.
#include "ControlTest.h"
#include "engine/world/Collider.h"
#include "engine/world/Navigation.h"

namespace {

class CityLayout : public ControlTest {};

TEST_F(CityLayout, EveryBinKeyAndTraderTagsOneObjectWithATriggerVolume) {
  std::vector<std::string> tags = {"shopman", "wasteman", "lajitong7"};
  for (int i = 1; i <= 4; ++i) tags.push_back("lajixiang" + std::to_string(i));
  for (int i = 1; i <= 6; ++i) tags.push_back("lajitong" + std::to_string(i));
  for (const std::string& tag : tags) {
    SCOPED_TRACE(tag);
    int carriers = 0;
    bool trigger = false;
    e().ForEachObject([&](eng::Object& o) {
      if (o.tag != tag) return;
      ++carriers;
      for (auto& b : o.behaviours())
        if (auto* c = dynamic_cast<eng::Collider*>(b.get())) trigger = trigger || c->isTrigger;
    });
    EXPECT_EQ(carriers, 1);
    EXPECT_TRUE(trigger);
  }
}

TEST_F(CityLayout, TheStreetAndPavementsCarryANavigationMesh) {
  auto* nav = e().system<eng::Navigation>();
  ASSERT_TRUE(nav->Rebuild(e()));  // as the first walker will have it built
  for (glm::vec3 p : {glm::vec3(0, 0, 10), glm::vec3(-3, 0, 60), glm::vec3(9, 0.2f, 30)}) {
    auto at = nav->Nearest(p);
    ASSERT_TRUE(at) << p.x << " " << p.z;
    EXPECT_LT(glm::length(glm::vec2(at->x - p.x, at->z - p.z)), 0.5f);
  }
}

}  // namespace
