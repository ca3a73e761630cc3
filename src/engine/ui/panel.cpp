/*
 * Draws a panel's background and arranges its children in a column or a row. visit runs the layout
 * first, so the children are in place before the widget and its content are drawn. The layout
 * measures bounding boxes and moves nodes through placeBox, in coordinates whose y axis points up.
 */
#include "engine/ui/panel.h"

#include "engine/render/renderer.h"

namespace ondavel {
namespace {

// Multiplies two channels as fractions of 255, to the nearest step: 200 and 128 give (25600 + 127)
// / 255 = 100. A factor of 255 leaves the other value unchanged.
uint8_t multiply(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

}  // namespace

bool Panel::setBackgroundImage(std::string_view frameOrFile, std::optional<Rect> capInsets) {
    // The insets are replaced on each call, so leaving them out ends an earlier nine-slice.
    _background.setNineSlice(capInsets);
    return _background.load(frameOrFile);
}

void Panel::placeBox(Node& node, float left, float bottom) {
    const Rect box = node.boundingBox();
    // Shifts the position by the distance the box has to travel, so it works wherever the position
    // lies within the box: a box at x 30 wanted at 10 moves the node by -20.
    node.setPosition(node.position() + Vec2{left - box.x, bottom - box.y});
}

void Panel::doLayout() {
    if (_layout == LayoutType::absolute) return;
    Node& container = layoutContainer();
    const float height = container.size().height;
    // A column starts at the top edge and counts down. With height 100, top and bottom margins of
    // 5 and boxes 20 high, the first box has its bottom at 75 and the second at 45. Neighbouring
    // margins add up, and hidden children take space too.
    float along = _layout == LayoutType::vertical ? height : 0;
    for (const auto& child : container.children()) {
        const Rect box = child->boundingBox();
        if (_layout == LayoutType::vertical) {
            along -= _margin.top + box.height;
            placeBox(*child, _margin.left, along);
            along -= _margin.bottom;
        } else {
            along += _margin.left;
            placeBox(*child, along, height - _margin.top - box.height);
            along += box.width + _margin.right;
        }
    }
}

void Panel::visit(Renderer& renderer, const Mat3& parentWorld, uint8_t parentOpacity, Color3 parentColor) {
    if (visible()) doLayout();
    Widget::visit(renderer, parentWorld, parentOpacity, parentColor);
}

void Panel::draw(Renderer& renderer, const Mat3& world) {
    const Size box = size();
    if (_backgroundColor) {
        const Color3 shown = displayedColor();
        const Color3 color{multiply(_backgroundColor->r, shown.r), multiply(_backgroundColor->g, shown.g),
                           multiply(_backgroundColor->b, shown.b)};
        const Color4 tint = vertexColor(color, multiply(_backgroundColor->a, displayedOpacity()), BlendMode::normal);
        const Vertex quad[4] = {{transformPoint(world, {0, 0}), {0, 0}, tint},
                                {transformPoint(world, {box.width, 0}), {0, 0}, tint},
                                {transformPoint(world, {0, box.height}), {0, 0}, tint},
                                {transformPoint(world, {box.width, box.height}), {0, 0}, tint}};
        renderer.drawQuad(nullptr, quad);
    }
    // Drawn after the colour, so the colour shows through the transparent parts of the image.
    _background.draw(renderer, world, {0, 0, box.width, box.height}, displayedOpacity(), displayedColor());
}

}  // namespace ondavel
