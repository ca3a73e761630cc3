#pragma once

#include "app/script/script_host.h"

namespace ondavel {

class Renderer;
class WindowSurface;

// The developer script's host in the game itself: it prints to the log and shoots the game's window.
class WindowScriptHost final : public ScriptHost {
public:
    WindowScriptHost(WindowSurface& surface, const Renderer& renderer) : _surface(surface), _renderer(renderer) {}

    void print(std::string_view line) override;
    bool shot(const std::string& file) override;
    FrameFigures figures() const override;

private:
    WindowSurface& _surface;
    const Renderer& _renderer;
};

}  // namespace ondavel
