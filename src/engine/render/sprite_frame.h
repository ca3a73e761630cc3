#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/types.h"

namespace ondavel {

class Texture;

// A picture inside a texture, as packed into an atlas: trimmed of its transparent border, possibly rotated a
// quarter turn clockwise in the texture.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    // The packed rectangle in texture pixels, origin at the texture's top-left, as stored (before undoing the
    // rotation: a rotated frame is `rect.height` wide on screen).
    Rect rect;
    bool rotated = false;
    // How far the centre of the trimmed picture lies from the centre of the untrimmed one, in design units, y up.
    Vec2 offset{0, 0};
    // The untrimmed size, in design units.
    Size originalSize;
    // A convex polygon inside the trimmed picture that holds all it shows: drawn through it, the transparent
    // corners cost no fill. Empty: the rectangle.
    struct OutlinePoint {
        // Of the trimmed picture's width and height, from its lower-left corner.
        Vec2 fraction;
        Vec2 uv;
        friend bool operator==(const OutlinePoint&, const OutlinePoint&) = default;
    };
    std::vector<OutlinePoint> outline;

    // The trimmed size on screen, in design units.
    Size trimmedSize() const;
    // The texture coordinates of a point of the trimmed picture, given as fractions of its width and height from
    // its lower-left corner.
    Vec2 uvAt(Vec2 fraction) const;
    // Where the trimmed picture lies inside the untrimmed one, in design units from its lower-left corner.
    Rect trimmedRect() const;
    // A frame that shows the whole of `texture`.
    static std::shared_ptr<SpriteFrame> whole(std::shared_ptr<Texture> texture);
};

}  // namespace ondavel
