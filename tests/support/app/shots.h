#pragma once

#include <string>

#include "engine/core/types.h"
#include "engine/render/renderer.h"

namespace ondavel::test {

// Draws the stage of the running engine, on the GL context that is current, into build/<preset>/shots/NAME.png
// for a person to look at. Make it after the context, so that it goes first.
class Shots {
public:
    Shots();

    // Draws and saves the stage, and checks that `area` shows many colours, not a flat box or nothing.
    Image shoot(const std::string& name, Rect area = {0, 0, 1024, 576});

private:
    Renderer _renderer;
};

}  // namespace ondavel::test
