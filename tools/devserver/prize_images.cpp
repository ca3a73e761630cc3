/*
 * Draws four prize pictures in code, packs each as a PNG and serves the bytes by name. The
 * constructor does all the drawing: on a fresh canvas it paints the shared medallion, lets the
 * picture's own function paint over it, encodes the pixels and takes the MD5 of the finished file.
 * From then on the pictures are only read, so `md5` takes no lock, while the fault and the request
 * count change at run time and are touched under the mutex.
 */
#include "devserver/prize_images.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include <zlib.h>

#include "engine/core/crypto.h"
#include "engine/core/error.h"

namespace ondavel {
namespace {

// In pixels. The shapes below are placed by fixed coordinates on a 160-pixel square, so changing
// this alone would not scale them.
constexpr int side = 160;

struct Rgb {
    float r, g, b;
};

// Clamping `t` lets gradients be asked for points beyond their ends, which then get the end
// colour.
Rgb mix(Rgb a, Rgb b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A square picture in straight-alpha floats, painted shape over shape with anti-aliased edges.
class Canvas {
public:
    using Distance = std::function<float(float x, float y)>;
    using Paint = std::function<Rgb(float x, float y)>;

    // Four floats a pixel, all 0, so the canvas starts fully transparent. Colours run from 0 to
    // 255, but alpha from 0 to 1.
    Canvas() : _pixels(static_cast<size_t>(side * side) * 4, 0.0f) {}

    // Paints where `distance` (signed, in pixels, below 0 inside) puts the pixel centre inside the shape.
    void fill(const Distance& distance, const Paint& paint, float alpha = 1) {
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const float px = static_cast<float>(x) + 0.5f;
                const float py = static_cast<float>(y) + 0.5f;
                // Cover falls from 1 to 0 across the one pixel around the edge: a distance of -0.5
                // gives 1, 0 gives a half, 0.5 gives none.
                const float cover = std::clamp(0.5f - distance(px, py), 0.0f, 1.0f) * alpha;
                // Besides saving work, this keeps `a` above 0 for the division below.
                if (cover <= 0) continue;
                const Rgb c = paint(px, py);
                float* p = &_pixels[(static_cast<size_t>(y) * side + static_cast<size_t>(x)) * 4];
                const float a = cover + p[3] * (1 - cover);
                for (int i = 0; i < 3; ++i) {
                    const float src = i == 0 ? c.r : i == 1 ? c.g : c.b;
                    // Stored colours are not premultiplied, so each is weighted by its own alpha
                    // and the sum divided by the new one. White at cover 0.5 over opaque black
                    // gives a = 1 and 127.5.
                    p[i] = (src * cover + p[i] * p[3] * (1 - cover)) / a;
                }
                // Set last, because the loop above still needs the old alpha for all three
                // colours.
                p[3] = a;
            }
    }

    std::vector<uint8_t> bytes() const {
        std::vector<uint8_t> out(_pixels.size());
        for (size_t i = 0; i < out.size(); ++i) {
            // Every fourth value is alpha, already 0 to 1; colours are scaled to match before both
            // are rounded to a byte.
            const float v = i % 4 == 3 ? _pixels[i] : _pixels[i] / 255.0f;
            out[i] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
        }
        return out;
    }

private:
    std::vector<float> _pixels;
};

Canvas::Distance circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}
// The band reaches `half` to either side of the radius: 74 with 3.5 covers 70.5 to 77.5.
Canvas::Distance ring(float cx, float cy, float r, float half) {
    return [=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - r) - half; };
}
// Measures to a box shrunk by `radius` on each side, then takes `radius` off again, which rounds
// the corners. The hypot term counts outside the inner box, the min term within it. For (48, 24,
// 110, 134, 12) the point (48, 79) has qx = 12 and qy = -43, so 12 + 0 - 12 = 0: on the edge.
// `radius` must not exceed half the shorter side.
Canvas::Distance box(float left, float top, float right, float bottom, float radius) {
    return [=](float x, float y) {
        const float cx = (left + right) / 2, cy = (top + bottom) / 2;
        const float hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
        const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}
Canvas::Paint solid(Rgb c) {
    return [=](float, float) { return c; };
}
// `from` and `to` are rows of the canvas, not of the shape, and must differ, since their
// difference is the divisor.
Canvas::Paint vertical(Rgb top, Rgb bottom, float from, float to) {
    return [=](float, float y) { return mix(top, bottom, (y - from) / (to - from)); };
}

constexpr Rgb gold{255, 214, 96};
constexpr Rgb deepGold{176, 112, 24};
constexpr Rgb white{255, 255, 255};

// The lit sea-blue medallion with its gold rim that every prize stands on.
void medallion(Canvas& canvas) {
    canvas.fill(circle(80, 80, 76), [](float x, float y) {
        return mix(Rgb{96, 196, 250}, Rgb{8, 40, 104}, std::hypot(x - 62, y - 52) / 110);
    });
    // Painted after the disc and reaching 1.5 pixels beyond it, so the rim hides the disc's edge.
    canvas.fill(ring(80, 80, 74, 3.5f), vertical(gold, deepGold, 4, 156));
    canvas.fill(circle(58, 44, 30), solid(white), 0.10f);
}

void phone(Canvas& c) {
    // The shadow is the body's box moved 3 pixels right and down; it has to be painted first to
    // lie beneath.
    c.fill(box(51, 27, 113, 137, 12), solid({20, 24, 40}), 0.35f);
    c.fill(box(48, 24, 110, 134, 12), vertical({70, 74, 92}, {22, 24, 34}, 24, 134));
    c.fill(box(54, 34, 104, 118, 5),
           [](float x, float y) { return mix(Rgb{120, 230, 255}, Rgb{20, 90, 210}, (y - 34) / 84 + (x - 54) / 200); });
    c.fill([](float x, float y) { return std::abs((x - 54) - (y - 34) * 0.6f - 14) - 6; }, solid(white), 0.22f);
    c.fill(circle(79, 126, 4), solid({140, 146, 170}));
}

void goldBar(Canvas& c) {
    const auto bar = [&](float left, float top) {
        c.fill(box(left, top + 10, left + 60, top + 34, 4), vertical({250, 190, 70}, deepGold, top + 10, top + 34));
        c.fill(box(left + 8, top, left + 52, top + 14, 4), vertical({255, 246, 190}, gold, top, top + 14));
        c.fill(box(left + 12, top + 2, left + 26, top + 6, 2), solid(white), 0.6f);
    };
    // The upper bar comes last because its foot, at row 90, overlaps the tops of the lower two, at
    // row 88.
    bar(22, 88);
    bar(78, 88);
    bar(50, 56);
}

void phoneCard(Canvas& c) {
    c.fill(box(30, 50, 134, 118, 9), solid({20, 24, 40}), 0.35f);
    c.fill(box(26, 46, 130, 114, 9), [](float x, float y) {
        return mix(Rgb{255, 150, 60}, Rgb{210, 40, 50}, (x - 26) / 104 * 0.6f + (y - 46) / 68 * 0.4f);
    });
    c.fill(box(38, 58, 60, 76, 3), vertical({255, 240, 170}, deepGold, 58, 76));
    for (int i = 0; i < 3; ++i) {
        const float y = 86 + static_cast<float>(i) * 8;
        c.fill(box(38, y, i == 2 ? 84 : 116, y + 3, 1.5f), solid(white), 0.85f);
    }
    c.fill(circle(108, 66, 9), solid(white), 0.9f);
    c.fill(circle(108, 66, 5), solid({230, 70, 50}));
}

void earphones(Canvas& c) {
    c.fill(
        [](float x, float y) {
            const float band = std::abs(std::hypot(x - 80, y - 88) - 42) - 6;
            // The larger of two distances is the overlap of two shapes: the ring is cut off below
            // row 92, leaving an arch whose ends the ear cups cover afterwards.
            return y > 92 ? std::max(band, y - 92) : band;
        },
        vertical({240, 244, 255}, {120, 130, 160}, 40, 96));
    for (float left : {28.0f, 108.0f}) {
        c.fill(box(left, 80, left + 24, 126, 10), vertical({70, 80, 110}, {16, 18, 30}, 80, 126));
        c.fill(box(left + 5, 86, left + 19, 120, 6), vertical({110, 220, 255}, {20, 90, 200}, 86, 120));
    }
}

// Writes a PNG chunk: length, type, data and checksum, numbers with the high byte first. The
// length counts the data alone, so 13 header bytes give 00 00 00 0d, while the checksum covers
// type and data.
void appendChunk(std::string& out, const char* type, const std::vector<uint8_t>& data) {
    const auto size = static_cast<uint32_t>(data.size());
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(size >> shift & 0xff));
    std::string body(type, 4);
    body.append(data.begin(), data.end());
    out += body;
    const auto crc =
        static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(crc >> shift & 0xff));
}

// An 8-bit RGBA PNG of the canvas, every row unfiltered.
std::string encodePng(const Canvas& canvas) {
    const std::vector<uint8_t> rgba = canvas.bytes();
    std::vector<uint8_t> raw;
    for (int y = 0; y < side; ++y) {
        // The filter byte that opens each row; with it `raw` holds 160 * 641 = 102,560 bytes.
        raw.push_back(0);
        auto row = rgba.begin() + static_cast<std::ptrdiff_t>(y) * side * 4;
        raw.insert(raw.end(), row, row + side * 4);
    }
    // The worst-case size. compress2 replaces it with the real one, and without the resize below
    // the chunk would end in unused zero bytes.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    require(compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) == Z_OK,
            "a prize picture could not be compressed");
    packed.resize(packedSize);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::vector<uint8_t> header;
    for (uint32_t value : {static_cast<uint32_t>(side), static_cast<uint32_t>(side)})
        for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<uint8_t>(value >> shift & 0xff));
    // Bit depth 8 and colour type 6 (RGBA), then the standard compression and filter methods and
    // no interlacing.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", {});
    return png;
}

}  // namespace

PrizeImages::PrizeImages() {
    const std::pair<const char*, void (*)(Canvas&)> drawings[] = {
        {"phone", phone}, {"gold_bar", goldBar}, {"phone_card", phoneCard}, {"earphones", earphones}};
    for (const auto& [name, draw] : drawings) {
        Canvas canvas;
        medallion(canvas);
        draw(canvas);
        std::string png = encodePng(canvas);
        // Must be taken before `png` is moved into the map.
        std::string digest = md5Hex(png);
        _pictures.emplace(name, Picture{std::move(png), std::move(digest)});
    }
}

// The digest is that of the stored picture, whatever fault is set, which is how a corrupted answer
// can be told.
std::string PrizeImages::md5(std::string_view name) const {
    auto it = _pictures.find(name);
    return it == _pictures.end() ? std::string() : it->second.md5;
}

std::string PrizeImages::url(std::string_view webBase, std::string_view name) {
    std::string base(webBase);
    // `path` brings its own leading slash, so a base with or without a final one gives the same
    // address.
    if (!base.empty() && base.back() == '/') base.pop_back();
    return base + std::string(path) + std::string(name) + ".png";
}

void PrizeImages::setFault(Fault fault) {
    std::lock_guard lock(_mutex);
    _fault = fault;
}

std::optional<PrizeImages::Served> PrizeImages::serve(std::string_view name) {
    std::lock_guard lock(_mutex);
    // Counted before the lookup, so unknown names and answers withheld by a fault count too.
    ++_requests;
    auto it = _pictures.find(name);
    if (it == _pictures.end() || _fault == Fault::missing) return std::nullopt;
    // A copy, so corrupting it leaves the stored picture intact. For `cut` the body is still whole
    // here; the fault travels with it for the caller to act on.
    Served served{.body = it->second.png, .fault = _fault};
    if (_fault == Fault::corrupt) served.body[served.body.size() / 2] ^= 0x5a;
    return served;
}

int PrizeImages::requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

}  // namespace ondavel
