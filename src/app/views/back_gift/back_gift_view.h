#pragma once

#include "app/views/back_gift/back_gift_view_name.h"
#include "app/views/view_base.h"

namespace ondavel {

// The returning-player gift: the gift row's awards side by side, 120 apart, and the claim button. Nothing of the
// window closes it; the role controller does once the claim succeeds, and a refused claim leaves it open.
class BackGiftView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/back_gift_view.csb";
    static constexpr float ITEM_SPACE = 120;
    static constexpr float ITEM_Y = -75;
    static constexpr float GUN_SCALE = 0.8F;

    explicit BackGiftView(BackGiftViewParams params);
    void onCreate() override;

private:
    void addItems();

    BackGiftViewParams _params;
};

}  // namespace ondavel
