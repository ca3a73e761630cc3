/*
 * Draws the node and its children inside a world-space clip rectangle, pushed before `Node::visit`
 * and popped after it.
 */
#include "engine/scene/clipping_rect.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace ondavel {

void ClippingRect::visit(Renderer& renderer, const Mat3& parentWorld, uint8_t parentOpacity, Color3 parentColor) {
    if (!visible()) return;
    const Mat3 world = parentWorld * localTransform();
    const Size s = size();
    const Vec2 corners[] = {transformPoint(world, {0, 0}), transformPoint(world, {s.width, 0}),
                            transformPoint(world, {0, s.height}), transformPoint(world, {s.width, s.height})};
    // A rotation or a negative scale can make any corner the lowest, so all four are compared: a
    // 10 by 10 box turned by 45 degrees gives bounds about 14.1 wide.
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2& c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    renderer.pushClipRect({low.x, low.y, high.x - low.x, high.y - low.y});
    Node::visit(renderer, parentWorld, parentOpacity, parentColor);
    renderer.popClipRect();
}

}  // namespace ondavel
