#pragma once

#include "app/views/component/group_button.h"

namespace ondavel {

// A tab button that keeps its pressed look while it is selected, also after the finger lifts.
class CustomButton : public GroupButton {
public:
    static constexpr const char* DEFAULT_BTN_NAME = "DEFAULT_BTN_NAME";

    explicit CustomButton(const GroupButtonParams& params);

    // Ignored while the button is disabled.
    void setSelected(bool selected) override;
    bool selected() const { return _selected; }
    void touchEvent(TouchPhase phase) override;

private:
    bool _selected = false;
};

}  // namespace ondavel
