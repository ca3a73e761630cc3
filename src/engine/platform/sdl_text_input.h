#pragma once

#include <cstdint>

#include "engine/core/types.h"
#include "engine/platform/input.h"

namespace ondavel {

// Text entry through SDL: the system's input method and on-screen keyboard, and the clipboard. Finds its window
// by id, so it is harmless (the candidate box merely stays where it was) once the window has gone.
class SdlTextInput final : public TextInputHost {
public:
    SdlTextInput(uint32_t windowId, Size designSize);

    void startTextInput(const Rect& area) override;
    void stopTextInput() override;
    bool textInputActive() const override;
    std::string clipboardText() const override;
    void setClipboardText(std::string_view text) override;

private:
    uint32_t _windowId;
    Size _design;
};

}  // namespace ondavel
