#pragma once

#include "engine/scene/node.h"

namespace ondavel {

// Cuts its children to its box, in world space: moved, scaled or nested inside another clip, the cut follows (a
// nested clip keeps to the overlap of both). A rotated clip cuts to its box's axis-aligned bounds. Touches outside
// the box miss the children too.
class ClippingRect : public Node {
public:
    ClippingRect() = default;
    explicit ClippingRect(Size size) { setSize(size); }
    ONDAVEL_CLONEABLE(ClippingRect)

    bool clipsChildren() const override { return true; }

    void visit(Renderer& renderer, const Mat3& parentWorld, uint8_t parentOpacity, Color3 parentColor) override;

protected:
    ClippingRect(const ClippingRect&) = default;
};

}  // namespace ondavel
