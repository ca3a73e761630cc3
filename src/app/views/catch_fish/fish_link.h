#pragma once

namespace ondavel {

class AnimationView;
class FishObject;
class Node;

// The animation row of the link that runs from a caught fish to each fish it takes along.
inline constexpr int FISH_LINK_ANIMATION = 201;

// Plays the link from `from` to `to` in the fish layer: anchored at its left middle on `from`'s node, turned
// towards `to` and stretched to reach it; it removes itself once played.
AnimationView& playFishLink(Node& fishLayer, const FishObject& from, const FishObject& to);

}  // namespace ondavel
