/*
 * Draws the shared sprite layout through SDL's own renderer, with the same frame-count rotation as
 * SceneSprites. The constructor sets hints and GL attributes, then makes the window, the renderer
 * and the textures, each needing the one before. Each frame clears, copies the background and then
 * the sprites in index order, and waits for GL to finish.
 */
#include "bench/sdl_renderer_sprites.h"

#include <stdexcept>
#include <string>

#include <GLES2/gl2.h>
#include <SDL.h>

namespace ondavel::bench {
namespace {

// The pixels go up without premultiplying, because SDL's blend mode multiplies colour by alpha
// itself. The pitch is four bytes a pixel.
SDL_Texture* upload(SDL_Renderer* renderer, const Image& image) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) throw std::runtime_error(std::string("SDL_CreateTexture: ") + SDL_GetError());
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

struct SdlRendererSprites::Handles {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* background = nullptr;
    std::vector<SDL_Texture*> atlases;
};

SdlRendererSprites::SdlRendererSprites(bool mixed)
    : _handles(std::make_unique<Handles>()), _mixed(mixed), _places(placements()) {
    // SDL reads the driver hint when the renderer is created and the scale quality when a texture
    // is, so both must be set before then.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    // Rotated sprites want bilinear sampling, as the engine does it.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The context attributes count only for windows created after them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    Handles& h = *_handles;
    h.window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!h.window) throw std::runtime_error(std::string("SDL_CreateWindow: ") + SDL_GetError());
    h.renderer = SDL_CreateRenderer(h.window, -1, SDL_RENDERER_ACCELERATED);
    if (!h.renderer) throw std::runtime_error(std::string("SDL_CreateRenderer: ") + SDL_GetError());
    h.background = upload(h.renderer, backgroundArt());
    for (int a = 0; a < (mixed ? kAtlases : 1); ++a) h.atlases.push_back(upload(h.renderer, atlasArt(a)));
}

SdlRendererSprites::~SdlRendererSprites() {
    Handles& h = *_handles;
    // Textures go before their renderer: SDL_DestroyRenderer frees those still left, and their
    // handles would be dead afterwards.
    for (SDL_Texture* t : h.atlases) SDL_DestroyTexture(t);
    SDL_DestroyTexture(h.background);
    SDL_DestroyRenderer(h.renderer);
    SDL_DestroyWindow(h.window);
}

void SdlRendererSprites::drawFrame() {
    Handles& h = *_handles;
    const float turn = static_cast<float>(++_frame) * kTurnPerFrame;
    SDL_SetRenderDrawColor(h.renderer, 0, 0, 0, 255);
    SDL_RenderClear(h.renderer);
    SDL_RenderCopy(h.renderer, h.background, nullptr, nullptr);
    const SDL_Rect source{kFrameX, kFrameY, kSpriteWidth, kSpriteHeight};
    for (int i = 0; i < kSprites; ++i) {
        const Placement& p = _places[static_cast<size_t>(i)];
        SDL_Texture* atlas = h.atlases[static_cast<size_t>(atlasOf(i, _mixed))];
        // The blend mode belongs to the texture, not to the copy, and sprites sharing an atlas may
        // differ in it, so it is set before each copy. Unmixed, the mode given at upload stays.
        if (_mixed) SDL_SetTextureBlendMode(atlas, isAdditive(i, _mixed) ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        // SDL counts y down; its angles are clockwise on screen, as ours are.
        const SDL_FRect target{p.position.x - kSpriteWidth / 2.0F, kHeight - p.position.y - kSpriteHeight / 2.0F,
                               kSpriteWidth, kSpriteHeight};
        // A null centre turns the sprite about the middle of its target, matching the 0.5 anchor
        // in SceneSprites.
        SDL_RenderCopyExF(h.renderer, atlas, &source, &target, p.angle + turn, nullptr, SDL_FLIP_NONE);
    }
    // SDL may still hold the copies in its own batch; without the flush, glFinish could return
    // before GL had received them.
    SDL_RenderFlush(h.renderer);
    glFinish();
}

}  // namespace ondavel::bench
