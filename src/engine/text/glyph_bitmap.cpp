#include "engine/text/glyph_bitmap.h"

#include <cmath>

namespace ondavel {
namespace {

// The blur reaches about two standard deviations, where the Gaussian has faded to a few percent.
constexpr float kReachPerSigma = 2.0F;
// Beyond this a glyph's shadow would no longer fit an atlas page.
constexpr float kMaxRadius = 64;

std::vector<float> kernel(int reach, float sigma) {
    std::vector<float> weights(2 * reach + 1);
    float sum = 0;
    for (int i = -reach; i <= reach; ++i) {
        const float w = std::exp(-static_cast<float>(i * i) / (2 * sigma * sigma));
        weights[i + reach] = w;
        sum += w;
    }
    for (float& w : weights) w /= sum;
    return weights;
}

}  // namespace

GlyphBitmap blurred(const GlyphBitmap& bitmap, float radius) {
    if (bitmap.empty() || !(radius > 0)) return bitmap;
    radius = std::min(radius, kMaxRadius);
    const int reach = static_cast<int>(std::ceil(radius));
    const std::vector<float> weights = kernel(reach, radius / kReachPerSigma);

    const int w = bitmap.width + 2 * reach;
    const int h = bitmap.height + 2 * reach;
    // Horizontal pass into a widened float buffer, then vertical into the result.
    std::vector<float> rows(static_cast<size_t>(w) * bitmap.height, 0.0F);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
            const float value = bitmap.at(x, y);
            if (value == 0) continue;
            float* row = &rows[static_cast<size_t>(y) * w + x];
            for (int k = 0; k <= 2 * reach; ++k) row[k] += value * weights[k];
        }
    std::vector<float> columns(static_cast<size_t>(w) * h, 0.0F);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < w; ++x) {
            const float value = rows[static_cast<size_t>(y) * w + x];
            if (value == 0) continue;
            for (int k = 0; k <= 2 * reach; ++k) columns[static_cast<size_t>(y + k) * w + x] += value * weights[k];
        }

    GlyphBitmap out{w, h, bitmap.left - reach, bitmap.top + reach, std::vector<uint8_t>(columns.size())};
    for (size_t i = 0; i < columns.size(); ++i)
        out.coverage[i] = static_cast<uint8_t>(std::lround(std::min(columns[i], 255.0F)));
    return out;
}

}  // namespace ondavel
