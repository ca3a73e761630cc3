#pragma once

#include <string>
#include <vector>

#include "assetc/bitmap.h"
#include "assetc/outline.h"

namespace ondavel::assetc {

// One frame of an atlas, in texture pixels.
struct AtlasFrame {
    std::string name;
    // Where the trimmed picture lies in the texture.
    PixelRect place;
    // Where it was cut from the untrimmed picture, and that picture's size.
    PixelRect trim;
    int sourceWidth = 0;
    int sourceHeight = 0;
    // A tighter polygon to draw the frame through, in pixels from the trimmed picture's top-left; none draws the
    // rectangle.
    std::vector<OutlinePoint> outline;
};

// Writes an atlas description: an XML property list with a `frames` dictionary (frame, offset, rotated,
// sourceColorRect, sourceSize, and outline where the frame has one; rectangles as "{{x,y},{w,h}}", points and sizes
// as "{x,y}", an outline as points one after another) and a `metadata`
// dictionary (format 2, textureFileName beside the description, size, and scale). Values are texture pixels;
// `scale` is pixels per design unit, which a reader divides by. Offsets run y up. Frames are written sorted by name.
std::string describeAtlas(std::vector<AtlasFrame> frames, const std::string& textureFileName, int width, int height,
                          double scale);

}  // namespace ondavel::assetc
