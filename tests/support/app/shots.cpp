/*
 * Renders the running engine's stage into a frame of fixed size, saves it as a PNG and fails the
 * test when the picture has too few colours. The image that was read back is the one saved,
 * sampled and returned.
 */
#include "support/app/shots.h"

#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/image_file.h"
#include "support/paths.h"

namespace ondavel::test {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 576;
// Fewer different colours than this in the area, sampled every 4 units, and the window looks flat.
constexpr size_t kFewestColours = 40;

}  // namespace

Shots::Shots() : _renderer(Size{kWidth, kHeight}) {}

Image Shots::shoot(const std::string& name, Rect area) {
    _renderer.beginFrame(kWidth, kHeight);
    engine().render(_renderer);
    _renderer.endFrame();
    Image image = _renderer.readPixels();
    const auto folder = buildDir() / "shots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(savePng(image, (folder / (name + ".png")).string()));
    std::set<uint32_t> colours;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.maxY()); y += 4)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.maxX()); x += 4) {
            // Rows are counted from the far end of the buffer: in an image 576 high, y = 0 reads
            // row 575. `area` has to lie within the image.
            const size_t at = (static_cast<size_t>(image.height - 1 - y) * image.width + static_cast<size_t>(x)) * 4;
            // Packs red, green and blue into one number; alpha does not make a colour different.
            colours.insert(uint32_t{image.rgba[at]} << 16 | uint32_t{image.rgba[at + 1]} << 8 | image.rgba[at + 2]);
        }
    EXPECT_GT(colours.size(), kFewestColours) << name << " looks flat";
    return image;
}

}  // namespace ondavel::test
