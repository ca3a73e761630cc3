#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "assetc/art_manifest.h"
#include "assetc/picture_maker.h"

namespace ondavel::assetc {

// What an art build wrote and read.
struct ArtBuild {
    // Every source read: the manifest, the palettes and every SVG.
    std::vector<std::filesystem::path> sources;
    // One JSON object a line for each frame or image made: {"name", "atlas" (frames only), "size" [w, h] and
    // "slice" [top, right, bottom, left] in design units when it has one, "scale" in pixels per design unit}.
    // Layouts check their names against it; the frame index is made from it.
    std::string catalogue;
};

// Frames are trimmed and then padded by this many pixels of their own edge.
inline constexpr int kFramePadding = 2;
// The largest atlas texture, each way.
inline constexpr int kLargestAtlas = 2048;

// Builds every group of a manifest into `resDir`: an atlas as NAME.png (or NAME.pvr.ccz) and NAME.plist, a folder
// of images as FOLDER/NAME.png, untrimmed. The same sources give the same bytes.
ArtBuild buildArt(const ArtManifest& manifest, const std::filesystem::path& resDir);

// Packs trimmed, padded pictures into one texture; returns its premultiplied pixels and writes the atlas frames'
// places. Fails (naming `where`) when they do not fit in kLargestAtlas.
struct PackedAtlas {
    Bitmap texture;
    std::string description;
};
PackedAtlas packAtlas(const std::vector<RasterPicture>& pictures, const ArtGroup& group,
                      const std::string& textureFileName, const std::filesystem::path& where);

}  // namespace ondavel::assetc
