#pragma once

namespace eng {
class Engine;
}

// A city notice of what a reward put into the bag: "领取成功！获得 <item> ×<num>".
void GotNotice(eng::Engine& engine, int item, int num);
