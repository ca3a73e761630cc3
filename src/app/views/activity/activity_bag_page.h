#pragma once

#include "app/views/activity/activity_info_page.h"

namespace ondavel {

// Page for the coin bags: the layout's own picture and the button to the shop's bag tab.
class ActivityBag : public ActivityInfoPage {
public:
    static constexpr const char* LAYOUT = "activity_bag";
    static constexpr float TEXT_WIDTH = 500;
    static constexpr float FONT_SIZE = 22;

    explicit ActivityBag(ActivityConfig row)
        : ActivityInfoPage(std::move(row), {.layout = LAYOUT, .textWidth = TEXT_WIDTH, .fontSize = FONT_SIZE}) {}

protected:
    void createPage() override;
};

}  // namespace ondavel
