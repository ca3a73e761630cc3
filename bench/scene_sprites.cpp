/*
 * Builds the node tree once, background first so that it lies under the sprites, and from then on
 * changes only the sprites' rotation before each visit by the renderer. GL calls go to whichever
 * context is current, so construction, drawing and destruction each begin by making the window's
 * own current.
 */
#include "bench/scene_sprites.h"

#include <GLES2/gl2.h>

#include "bench/gl_window.h"
#include "bench/sprite_scene.h"
#include "engine/render/image_file.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

namespace ondavel::bench {
namespace {

// Taken by value, since the pixels are premultiplied in place before they are uploaded.
std::shared_ptr<Texture> upload(Image image) {
    premultiply(image.rgba);
    return Texture::fromPixels(image.width, image.height, image.rgba.data());
}

}  // namespace

SceneSprites::SceneSprites(GlWindow& window, bool mixed) : _window(window) {
    _window.makeCurrent();
    _renderer = std::make_unique<Renderer>(Size{kWidth, kHeight});
    _root = std::make_unique<Node>();
    _root->add<Sprite>(SpriteFrame::whole(upload(backgroundArt())));
    std::vector<std::shared_ptr<SpriteFrame>> frames;
    // Unmixed, there is a single frame, so atlasOf must then give 0 for every sprite.
    for (int a = 0; a < (mixed ? kAtlases : 1); ++a) {
        auto frame = std::make_shared<SpriteFrame>();
        frame->texture = upload(atlasArt(a));
        frame->rect = {kFrameX, kFrameY, kSpriteWidth, kSpriteHeight};
        frame->originalSize = {kSpriteWidth, kSpriteHeight};
        frames.push_back(frame);
    }
    const auto places = placements();
    for (int i = 0; i < kSprites; ++i) {
        auto& sprite = _root->add<Sprite>(frames[static_cast<size_t>(atlasOf(i, mixed))]);
        sprite.setAnchor({0.5F, 0.5F});
        sprite.setPosition(places[static_cast<size_t>(i)].position);
        if (isAdditive(i, mixed)) sprite.setBlendMode(BlendMode::additive);
        // A plain pointer into the tree, good only while the sprite stays under `_root`.
        _sprites.push_back(&sprite);
        _angles.push_back(places[static_cast<size_t>(i)].angle);
    }
}

SceneSprites::~SceneSprites() {
    _window.makeCurrent();
    _root.reset();
    _renderer.reset();
}

void SceneSprites::drawFrame() {
    _window.makeCurrent();
    const float turn = static_cast<float>(++_frame) * kTurnPerFrame;
    // Worked out from the starting angle each time, so rounding does not build up over the frames.
    for (size_t i = 0; i < _sprites.size(); ++i) _sprites[i]->setRotation(_angles[i] + turn);
    _renderer->beginFrame(kWidth, kHeight);
    _root->visit(*_renderer, Mat3(1.0F), 255, colors::white);
    _renderer->endFrame();
    // Waits for the driver, so a time taken around this call covers the drawing itself.
    glFinish();
}

}  // namespace ondavel::bench
