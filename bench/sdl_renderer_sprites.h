#pragma once

#include <memory>
#include <vector>

#include "bench/sprite_scene.h"

namespace ondavel::bench {

// The scene drawn through SDL_Renderer on GLES 2, in a window of its own: the background, then one
// SDL_RenderCopyEx a sprite.
class SdlRendererSprites {
public:
    explicit SdlRendererSprites(bool mixed);
    ~SdlRendererSprites();
    void drawFrame();

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
    bool _mixed;
    std::vector<Placement> _places;
    int _frame = 0;
};

}  // namespace ondavel::bench
