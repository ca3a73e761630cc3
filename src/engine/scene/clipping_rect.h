#pragma once

#include "engine/scene/node.h"

namespace ondavel {

// A node that clips its children to its box (see Node::setClipsChildren), in world space: moved, scaled or nested
// inside another clip, the cut follows, and a nested clip keeps to the overlap of both. A turned clip cuts to the
// bounds of its turned box. Touches outside the box miss the children too.
class ClippingRect : public Node {
public:
    ClippingRect() { setClipsChildren(true); }
    explicit ClippingRect(Size size) : ClippingRect() { setSize(size); }
    ONDAVEL_CLONEABLE(ClippingRect)

protected:
    ClippingRect(const ClippingRect&) = default;
};

}  // namespace ondavel
