#pragma once

#include "engine/core/types.h"

namespace ondavel {

// The design rectangle shown whole in a surface of another shape: scaled evenly to fit, on whole pixels, and
// centred, with bars on the two sides that are left over. The renderer draws through it and input is mapped back
// through it. `surface` is in whatever pixels the caller works in: drawable pixels for drawing, window coordinates
// for input.
struct Letterbox {
    Size design;
    Size surface;

    // Surface pixels per design unit (those of the rounded width); 0 when either size is empty.
    float scale() const;
    // Where the design rectangle falls in the surface, in whole pixels, origin lower-left.
    Rect viewport() const;
    // A surface pixel (origin top-left, y down) in design units (y up). Points on the bars fall outside the design.
    Vec2 toDesign(Vec2 pixel) const;
    // A design rectangle as surface pixels, origin top-left (x, y of its upper-left corner).
    Rect toSurface(const Rect& area) const;
};

}  // namespace ondavel
