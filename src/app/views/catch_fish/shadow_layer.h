#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace ondavel {

class Sprite;
class Texture;
struct SpriteFrame;

// The drop shadows of a fish layer, beneath all of its fish. A shadow is a shade times its cover, which blends the
// same in any order, so the layer keeps its shadows grouped by texture and those of one atlas draw in one call.
class ShadowLayer : public Node {
public:
    static constexpr const char* NAME = "shadowLayer";

    // The layer of `fishLayer`, made the first time it is asked for.
    static ShadowLayer& of(Node& fishLayer);

    // A shadow of `frame` in the layer, or null (adding nothing) when the shadow filter is not there.
    Sprite* addShadow(std::shared_ptr<SpriteFrame> frame);
    // Shows another frame on `shadow`, moving it to the group of its texture when that changes.
    void setFrame(Sprite& shadow, const std::shared_ptr<SpriteFrame>& frame);

private:
    int groupOf(const std::shared_ptr<SpriteFrame>& frame);

    // Only compared, never followed: a group per texture met, in the order met.
    std::vector<const Texture*> _groups;
};

}  // namespace ondavel
