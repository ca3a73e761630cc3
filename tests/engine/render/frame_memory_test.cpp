#include <cstddef>
#include <vector>

#include <gtest/gtest.h>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of the bytes its allocator has handed out and not been given back.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "support/gl_fixture.h"

namespace ondavel {
namespace {

// The heap bytes in use, the driver's included; freed blocks a sanitizer holds back do not count.
size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

constexpr int kSide = 256;
constexpr size_t kTextureBytes = size_t{kSide} * kSide * 4;

}  // namespace

using FrameMemory = test::GlTest;

// A window that opens and closes draws its pictures for a few frames and drops them. Nothing reads those frames
// back offscreen, so only the end of the frame hands them to the driver; until then it keeps them and all they drew.
TEST_F(FrameMemory, TexturesDrawnAndDroppedFrameAfterFrameLeaveNothingBehind) {
    const std::vector<uint8_t> pixels(kTextureBytes, 200);
    const size_t textures = Texture::liveCount();
    auto frameWithANewTexture = [&] {
        const std::shared_ptr<Texture> picture = Texture::fromPixels(kSide, kSide, pixels.data());
        renderer.beginFrame(window.width(), window.height());
        const Color4 white{255, 255, 255, 255};
        const Vertex corners[4] = {
            {{0, 0}, {0, 1}, white}, {{300, 0}, {1, 1}, white}, {{0, 300}, {0, 0}, white}, {{300, 300}, {1, 0}, white}};
        renderer.drawQuad(picture.get(), corners);
        renderer.endFrame();
    };
    for (int i = 0; i < 5; ++i) frameWithANewTexture();
    // Reading the frame back waits for the driver to draw it, so that no frame is in flight when the heap is read.
    renderer.readPixels();
    const size_t before = heapInUse();
    constexpr int kFrames = 300;
    for (int i = 0; i < kFrames; ++i) frameWithANewTexture();
    renderer.readPixels();
    EXPECT_EQ(Texture::liveCount(), textures);
    // Kept, they would add a texture's bytes a frame. The driver keeps those of the frames it was still drawing
    // when asked, a few dozen at most.
    EXPECT_LT(heapInUse(), before + kFrames / 3 * kTextureBytes);
}

// A room's pictures drawn side by side sit on the texture units of one batch; a window drawn later with one
// picture samples only the first unit. The others' memory must go when they are dropped, not when the units are used
// again.
TEST_F(FrameMemory, TexturesDroppedFromTheUnitsOfABatchLeaveNothingBehind) {
    constexpr int kBigSide = 512;
    constexpr size_t kBigBytes = size_t{kBigSide} * kBigSide * 4;
    const std::vector<uint8_t> pixels(kBigBytes, 200);
    const Color4 white{255, 255, 255, 255};
    auto quad = [&](Texture& picture, float x) {
        const Vertex corners[4] = {{{x, 0}, {0, 1}, white},
                                   {{x + 100, 0}, {1, 1}, white},
                                   {{x, 100}, {0, 0}, white},
                                   {{x + 100, 100}, {1, 0}, white}};
        renderer.drawQuad(&picture, corners);
    };
    const std::shared_ptr<Texture> lone = Texture::fromPixels(kBigSide, kBigSide, pixels.data());
    auto frameOfTheWindow = [&] {
        renderer.beginFrame(window.width(), window.height());
        quad(*lone, 0);
        renderer.endFrame();
        renderer.readPixels();
    };
    frameOfTheWindow();
    const size_t before = heapInUse();
    constexpr int kUnits = 8;
    {
        std::vector<std::shared_ptr<Texture>> room;
        for (int i = 0; i < kUnits; ++i) room.push_back(Texture::fromPixels(kBigSide, kBigSide, pixels.data()));
        renderer.beginFrame(window.width(), window.height());
        for (int i = 0; i < kUnits; ++i) quad(*room[static_cast<size_t>(i)], static_cast<float>(i) * 110);
        renderer.endFrame();
        renderer.readPixels();
    }
    for (int i = 0; i < 3; ++i) frameOfTheWindow();
    EXPECT_LT(heapInUse(), before + 2 * kBigBytes);
}

}  // namespace ondavel
