#include "assetc/rect_packer.h"

#include <algorithm>
#include <utility>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace ondavel::assetc {
namespace {

constexpr int kSmallestSide = 16;
// Texture sides are kept to multiples of this, which keeps rows aligned for the upload.
constexpr int kSideStep = 4;

int roundUp(int value) {
    return (value + kSideStep - 1) / kSideStep * kSideStep;
}

// Cuts away the bins' unused right and bottom: a texture costs its whole area in memory, used or not.
Packing trimmed(Packing packing) {
    int right = 1, bottom = 1;
    for (const auto& place : packing.places) {
        right = std::max(right, place.x + place.width);
        bottom = std::max(bottom, place.y + place.height);
    }
    packing.width = std::min(packing.width, roundUp(right));
    packing.height = std::min(packing.height, roundUp(bottom));
    return packing;
}

std::optional<Packing> tryPack(std::span<const PixelSize> sizes, int width, int height, int heuristic) {
    std::vector<stbrp_rect> rects(sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        rects[i].w = sizes[i].width;
        rects[i].h = sizes[i].height;
    }
    std::vector<stbrp_node> nodes(static_cast<size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_setup_heuristic(&context, heuristic);
    if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) return std::nullopt;
    Packing packing{width, height, std::vector<PixelRect>(sizes.size())};
    for (const auto& rect : rects) packing.places[static_cast<size_t>(rect.id)] = {rect.x, rect.y, rect.w, rect.h};
    return packing;
}

}  // namespace

std::optional<Packing> packRects(std::span<const PixelSize> sizes, int maxSide) {
    long area = 0;
    int widest = 0, tallest = 0;
    for (const auto& size : sizes) {
        area += static_cast<long>(size.width) * size.height;
        widest = std::max(widest, size.width);
        tallest = std::max(tallest, size.height);
    }
    for (int side = kSmallestSide; side <= maxSide; side *= 2) {
        // The wide half-size first: it is the smaller of the two.
        for (int height : {side / 2, side}) {
            if (height < kSmallestSide / 2 || static_cast<long>(side) * height < area) continue;
            if (widest > side || tallest > height) continue;
            // Bottom-left first, then best fit: the second often fits what the first leaves over.
            for (int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight})
                if (auto packing = tryPack(sizes, side, height, heuristic)) return trimmed(*std::move(packing));
        }
    }
    return std::nullopt;
}

}  // namespace ondavel::assetc
