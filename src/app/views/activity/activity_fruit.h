#pragma once

#include "app/views/activity/activity_info_page.h"

namespace ondavel {

// Page for the fruit machine: its title, its text in the scroll list and a button of its own to the machine.
class ActivityFruit : public ActivityInfoPage {
public:
    static constexpr const char* LAYOUT = "activity_text";
    static constexpr float TEXT_WIDTH = 500;
    static constexpr float FONT_SIZE = 22;

    explicit ActivityFruit(ActivityConfig row)
        : ActivityInfoPage(std::move(row), {.layout = LAYOUT, .textWidth = TEXT_WIDTH, .fontSize = FONT_SIZE}) {}
    static constexpr float BUTTON_FONT_SIZE = 24;
    static constexpr Size BUTTON_SIZE{150, 56};
    // From the page's lower right corner to the button's centre.
    static constexpr Vec2 BUTTON_INSET{100, 44};

protected:
    void createPage() override;
};

}  // namespace ondavel
