#pragma once

namespace ondavel {

class Node;

// The gold cannon's energy bar over a stand-in role, with shots spending gold, under a school of fish.
void gunTreasureBarSample(Node& parent);

}  // namespace ondavel
