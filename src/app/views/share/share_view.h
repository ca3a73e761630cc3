#pragma once

#include "app/views/component/popup_view.h"
#include "app/views/share/share_view_name.h"

namespace ondavel {

// The share window: two targets side by side, each a picture on a button, and a tip under them. The activity
// controller does the sharing; a touch outside the frame closes the window.
class ShareView : public PopupView {
public:
    static constexpr Size SIZE{500, 300};
    static constexpr Size BUTTON_SIZE{180, 50};
    static constexpr const char* BUTTON_NORMAL = "common/btn_1_normal.png";
    static constexpr const char* BUTTON_PRESSED = "common/btn_2_normal.png";
    static constexpr float LABEL_WIDTH = 110;
    static constexpr float TIP_WIDTH = 380;
    static constexpr float FONT_SIZE = 20;

    ShareView();

protected:
    void createContent() override;
};

}  // namespace ondavel
