#pragma once

#include <optional>
#include <utility>

#include "engine/scene/node.h"

namespace ondavel {

// A rectangle of plain colour, or of a vertical gradient. Its colour and opacity are the node's, so tints and fades
// act on it; a gradient's colours are multiplied by them.
class ColorLayer : public Node {
public:
    explicit ColorLayer(Color4 color = {0, 0, 0, 255}, Size size = {});
    ONDAVEL_CLONEABLE(ColorLayer)

    // Shades from `bottom` at the lower edge to `top` at the upper one.
    void setGradient(Color4 bottom, Color4 top) { _gradient = std::pair(bottom, top); }
    void clearGradient() { _gradient.reset(); }
    bool hasGradient() const { return _gradient.has_value(); }

protected:
    ColorLayer(const ColorLayer&) = default;
    void draw(Renderer& renderer, const Mat3& world) override;

private:
    std::optional<std::pair<Color4, Color4>> _gradient;
};

}  // namespace ondavel
