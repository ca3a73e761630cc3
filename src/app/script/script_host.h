#pragma once

#include <string>
#include <string_view>

namespace ondavel {

// The figures of the last frames that only the program drawing them knows.
struct FrameFigures {
    int drawCalls = 0;
    // The 99th percentile of the time an engine step took, and of a whole frame (step and drawing), in milliseconds.
    double updateMsP99 = 0;
    double frameMsP99 = 0;
};

// What a running script prints through and shoots with: the scripted player's console and offscreen window, or the
// game's own window for the developer script.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual void print(std::string_view line) = 0;
    // Draws the stage now and writes it to `file` as a PNG; false, with a line that says why, when it cannot.
    virtual bool shot(const std::string& file) = 0;
    virtual FrameFigures figures() const = 0;
};

}  // namespace ondavel
