#pragma once

#include <memory>

namespace ondavel::bench {

// An offscreen window with its own OpenGL ES 2 context. `makeCurrent` before drawing into it.
class GlWindow {
public:
    GlWindow(int width, int height);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    void makeCurrent();

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
};

}  // namespace ondavel::bench
