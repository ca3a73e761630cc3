#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "assetc/art_manifest.h"
#include "assetc/bitmap.h"

namespace ondavel::assetc {

// One rasterised picture, untrimmed, with its size in design units.
struct RasterPicture {
    std::string name;
    Bitmap bitmap;
    double width = 0;
    double height = 0;
    std::optional<Insets> slice;
};

// How many swim and death frames a fish gets, and how they move. Swim frame i of n turns each moving group
// (an element with `data-sway` and `data-pivot`) by sway * sin(2 pi i / n) about its pivot. Death frames wriggle
// twice as fast and half as wide again; the first half flashes white on every other frame, the second half fades.
struct FishMotion {
    static constexpr double kDeathSwayFactor = 1.5;
    static constexpr double kDeathWriggles = 2;
    static constexpr double kFlash = 0.55;
};

// Rasterises what one manifest entry makes, at `scale` pixels per design unit:
// - image: the SVG, or one element of it;
// - variant: a template with its colour slots swapped (`data-colors="slot:#rrggbb ..."` on the root names the
//   template's own colours) and its `data-slot="caption"` text replaced;
// - sequence: NAME_01, NAME_02, ...: the SVG with each `data-anim-ATTR="...{expression of t}..."` computed at
//   t = i / count, or one frame per element whose id starts with the given prefix, in document order;
// - fish: SWIM01 ... and DIE01 ... from the entry's frame prefixes (see FishMotion).
// Adds every file it reads to `sources`.
std::vector<RasterPicture> makePictures(const ArtEntry& entry, double scale,
                                        std::vector<std::filesystem::path>& sources);

}  // namespace ondavel::assetc
