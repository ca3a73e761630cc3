#include "engine/render/letterbox.h"

#include <algorithm>

namespace ondavel {

float Letterbox::scale() const {
    if (design.width <= 0 || design.height <= 0) return 0;
    return std::max(0.0F, std::min(surface.width / design.width, surface.height / design.height));
}

Rect Letterbox::viewport() const {
    const float s = scale();
    const float width = design.width * s;
    const float height = design.height * s;
    return {(surface.width - width) / 2, (surface.height - height) / 2, width, height};
}

Vec2 Letterbox::toDesign(Vec2 pixel) const {
    const float s = scale();
    if (s == 0) return {0, 0};
    const Rect box = viewport();
    return {(pixel.x - box.x) / s, (surface.height - pixel.y - box.y) / s};
}

Rect Letterbox::toSurface(const Rect& area) const {
    const float s = scale();
    const Rect box = viewport();
    const float top = box.y + area.maxY() * s;
    return {box.x + area.x * s, surface.height - top, area.width * s, area.height * s};
}

}  // namespace ondavel
