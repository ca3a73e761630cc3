/*
 * Fits the design into the surface and converts positions between them, with viewport() as the
 * common base.
 */
#include "engine/render/letterbox.h"

#include <algorithm>
#include <cmath>

namespace ondavel {

Rect Letterbox::viewport() const {
    if (design.width <= 0 || design.height <= 0 || surface.width <= 0 || surface.height <= 0) return {};
    // The smaller ratio fits both sides: 1024x576 in 1280x800 takes 1.25, giving a 1280x720 box at
    // y 40.
    const float fit = std::min(surface.width / design.width, surface.height / design.height);
    const float width = std::round(design.width * fit);
    const float height = std::round(design.height * fit);
    return {std::floor((surface.width - width) / 2), std::floor((surface.height - height) / 2), width, height};
}

float Letterbox::scale() const {
    return design.width > 0 ? viewport().width / design.width : 0;
}

Vec2 Letterbox::toDesign(Vec2 pixel) const {
    const Rect box = viewport();
    const float s = scale();
    if (s == 0) return {0, 0};
    // Flips y to point up before subtracting the box, whose origin is lower-left.
    return {(pixel.x - box.x) / s, (surface.height - pixel.y - box.y) / s};
}

Rect Letterbox::toSurface(const Rect& area) const {
    const Rect box = viewport();
    const float s = scale();
    // Measured from the surface's bottom, hence the flip below.
    const float top = box.y + area.maxY() * s;
    return {box.x + area.x * s, surface.height - top, area.width * s, area.height * s};
}

}  // namespace ondavel
