#include "client/window_script_host.h"

#include "engine/core/log.h"
#include "engine/platform/window_surface.h"
#include "engine/render/renderer.h"

namespace ondavel {

void WindowScriptHost::print(std::string_view line) {
    logInfo("{}", line);
}

bool WindowScriptHost::shot(const std::string& file) {
    return _surface.saveScreenshot(file);
}

FrameFigures WindowScriptHost::figures() const {
    // The frame loop keeps no times; the draw calls are the last frame's.
    return {.drawCalls = _renderer.stats().drawCalls};
}

}  // namespace ondavel
