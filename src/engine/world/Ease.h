#pragma once

namespace eng {

// Easing curves: progress in [0, 1] to eased progress, 0 -> 0 and 1 -> 1.
enum class Ease { Linear, OutBounce, InOutBounce };

float Evaluate(Ease ease, float t);

}  // namespace eng
