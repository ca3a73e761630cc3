#pragma once

#include "app/views/component/popup_view.h"
#include "app/views/exchange/exchange_view_name.h"

namespace ondavel {

class FundContactView;

// The contact form in a popup of its own, a new form at each opening; a touch on the dimmed area closes it.
class ExchangeContactView : public PopupView {
public:
    static constexpr Size SIZE{820, 430};
    static constexpr const char* BACKGROUND = "common/box_3_bg.png";
    static constexpr Rect BACKGROUND_INSETS{20, 20, 56, 56};

    ExchangeContactView();

    FundContactView& form() const { return *_form; }

protected:
    void createContent() override;

private:
    FundContactView* _form = nullptr;
};

}  // namespace ondavel
