#pragma once

#include <cstdint>
#include <vector>

#include "bench/sprite_scene.h"

namespace ondavel::bench {

class GlWindow;

// The scene drawn by hand in GL: the background, then every sprite's quad in one buffer and one draw call. The
// least any renderer can do for it.
class RawGlSprites {
public:
    explicit RawGlSprites(GlWindow& window);
    ~RawGlSprites();
    void drawFrame();

private:
    struct Corner {
        float x, y, u, v;
        uint8_t r, g, b, a;
    };
    GlWindow& _window;
    unsigned _program = 0;
    unsigned _buffers[2] = {};
    unsigned _background = 0;
    unsigned _atlas = 0;
    std::vector<Placement> _places;
    std::vector<Corner> _corners;
    int _frame = 0;
};

}  // namespace ondavel::bench
