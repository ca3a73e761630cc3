#pragma once

#include "app/views/component/popup_view.h"
#include "app/views/replace_package/replace_award_view_name.h"

namespace ondavel {

class Button;

// The package-change reward: the reward of the settings (REPLACE_PACKAGE_AWARD) and a claim button. It has no close
// button and ignores touches outside its frame: the role controller closes it when a claim succeeds, and every
// touch of the button claims again. Its close handler runs when the view manager closes it, not when the whole stage
// is cleared away under it.
class ReplaceAwardView : public PopupView {
public:
    static constexpr Size SIZE{400, 250};
    static constexpr float AMOUNT_FONT_SIZE = 50;
    static constexpr float BUTTON_FONT_SIZE = 28;
    static constexpr const char* BUTTON_IMAGE = "common/btn_1_normal.png";
    static constexpr Size BUTTON_SIZE{170, 60};

    explicit ReplaceAwardView(ReplaceAwardViewParams params);
    void onClose() override;

protected:
    void createContent() override;

private:
    ReplaceAwardViewParams _params;
};

}  // namespace ondavel
