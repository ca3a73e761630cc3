#pragma once

#include <memory>
#include <vector>

#include "engine/render/renderer.h"

namespace ondavel {
class Node;
class Sprite;
}  // namespace ondavel

namespace ondavel::bench {

class GlWindow;

// The scene drawn by the engine: a tree of sprites, drawn by the renderer.
class SceneSprites {
public:
    SceneSprites(GlWindow& window, bool mixed);
    ~SceneSprites();
    // Turns every sprite and draws one whole frame.
    void drawFrame();
    RenderStats stats() const { return _renderer->stats(); }

private:
    GlWindow& _window;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<Node> _root;
    std::vector<Sprite*> _sprites;
    std::vector<float> _angles;
    int _frame = 0;
};

}  // namespace ondavel::bench
