#pragma once

#include "assetc/picture_maker.h"

namespace ondavel::assetc {

// The drop shadow a picture casts, made once here so that the client draws it as a plain sprite: the picture's
// cover softened by a blur and turned into a dark, translucent silhouette, at half the picture's resolution (the
// shadow is soft, and its texture is drawn scaled up). Its canvas has the picture's design size, so the shadow
// lines up with the picture wherever the two are placed alike.
struct ShadowLook {
    // How far the softening reaches: the blur's standard deviation, in design units.
    static constexpr double kSoftness = 1.6;
    // The cover's share that darkens what lies below.
    static constexpr double kDarkness = 0.45;
    // The shade's colour, red, green and blue from 0 to 1.
    static constexpr double kShade[3] = {0.0, 0.02, 0.08};
    // Pixels of the picture to one of its shadow, each way.
    static constexpr int kReduction = 2;
};

// The shadow of `picture`, drawn at `scale` pixels per design unit, with the same name.
RasterPicture shadowOf(const RasterPicture& picture, double scale);

}  // namespace ondavel::assetc
