#pragma once

#include <vector>

#include "lib/curves/bezier.h"

namespace ondavel {

// The segments of one fish path, in the path's order. The fish of one path in a room share one chain, and with it
// the segments' position caches.
using BezierChain = std::vector<Bezier>;

}  // namespace ondavel
