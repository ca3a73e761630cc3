#pragma once

#include <string>

#include "engine/core/types.h"
#include "engine/platform/input.h"

namespace ondavel {

// The text host of a run without a window: remembers what it was told, so that a test can see whether an edit box
// asked for the keyboard and where, and can put text on the clipboard for a paste.
class StandInTextInput final : public TextInputHost {
public:
    void startTextInput(const Rect& area) override {
        _active = true;
        _area = area;
    }
    void stopTextInput() override { _active = false; }
    bool textInputActive() const override { return _active; }
    std::string clipboardText() const override { return _clipboard; }
    void setClipboardText(std::string_view text) override { _clipboard = text; }

    // Where the last start asked for the candidate list, in design units.
    const Rect& area() const { return _area; }

private:
    bool _active = false;
    Rect _area;
    std::string _clipboard;
};

}  // namespace ondavel
