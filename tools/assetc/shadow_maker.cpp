#include "assetc/shadow_maker.h"

#include <algorithm>
#include <cmath>

namespace ondavel::assetc {
namespace {

// A normalised Gaussian kernel of standard deviation `sigma` pixels, reaching three of them each way.
std::vector<double> kernel(double sigma) {
    const int reach = std::max(1, static_cast<int>(std::ceil(3 * sigma)));
    std::vector<double> weights(static_cast<size_t>(2 * reach + 1));
    double sum = 0;
    for (int i = -reach; i <= reach; ++i) {
        const double w = std::exp(-(i * i) / (2 * sigma * sigma));
        const int at = i + reach;
        weights[static_cast<size_t>(at)] = w;
        sum += w;
    }
    for (double& w : weights) w /= sum;
    return weights;
}

// One pass of the blur along rows (`step` 1) or columns (`step` width); what falls outside the canvas is lost.
std::vector<double> blurPass(const std::vector<double>& in, int width, int height, bool rows,
                             const std::vector<double>& weights) {
    const int reach = static_cast<int>(weights.size() / 2);
    std::vector<double> out(in.size(), 0.0);
    const int along = rows ? width : height;
    const int lines = rows ? height : width;
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < along; ++i) {
            const int from = std::max(0, i - reach);
            const int to = std::min(along - 1, i + reach);
            double sum = 0;
            for (int j = from; j <= to; ++j) {
                const size_t at = rows ? static_cast<size_t>(line) * width + j : static_cast<size_t>(j) * width + line;
                const int tap = j - i + reach;
                sum += in[at] * weights[static_cast<size_t>(tap)];
            }
            out[rows ? static_cast<size_t>(line) * width + i : static_cast<size_t>(i) * width + line] = sum;
        }
    }
    return out;
}

uint8_t byte(double value) {
    return static_cast<uint8_t>(std::clamp(std::lround(value * 255), 0L, 255L));
}

}  // namespace

RasterPicture shadowOf(const RasterPicture& picture, double scale) {
    const Bitmap& source = picture.bitmap;
    const int width = source.width;
    const int height = source.height;
    std::vector<double> cover(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) cover[static_cast<size_t>(y) * width + x] = source.pixel(x, y)[3] / 255.0;
    const auto weights = kernel(ShadowLook::kSoftness * scale);
    cover = blurPass(blurPass(cover, width, height, true, weights), width, height, false, weights);

    // Each shadow pixel is the mean of the block of picture pixels it stands for; blocks cut by the canvas's edge
    // count their missing pixels as bare.
    constexpr int r = ShadowLook::kReduction;
    Bitmap shadow((width + r - 1) / r, (height + r - 1) / r);
    for (int y = 0; y < shadow.height; ++y) {
        for (int x = 0; x < shadow.width; ++x) {
            double sum = 0;
            for (int dy = 0; dy < r; ++dy)
                for (int dx = 0; dx < r; ++dx) {
                    const int sx = x * r + dx;
                    const int sy = y * r + dy;
                    if (sx < width && sy < height) sum += cover[static_cast<size_t>(sy) * width + sx];
                }
            const double alpha = sum / (r * r) * ShadowLook::kDarkness;
            uint8_t* out = shadow.pixel(x, y);
            for (int c = 0; c < 3; ++c) out[c] = byte(ShadowLook::kShade[c] * alpha);
            out[3] = byte(alpha);
        }
    }
    return {picture.name, std::move(shadow), picture.width, picture.height, std::nullopt};
}

}  // namespace ondavel::assetc
