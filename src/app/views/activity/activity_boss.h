#pragma once

#include "app/views/activity/activity_info_page.h"

namespace ondavel {

// Page for the boss prizes: the boss picture and the button to the kill records.
class ActivityBoss : public ActivityInfoPage {
public:
    static constexpr const char* LAYOUT = "activity_bag";
    static constexpr float TEXT_WIDTH = 500;
    static constexpr float FONT_SIZE = 22;

    explicit ActivityBoss(ActivityConfig row)
        : ActivityInfoPage(std::move(row), {.layout = LAYOUT, .textWidth = TEXT_WIDTH, .fontSize = FONT_SIZE}) {}

protected:
    void createPage() override;
};

}  // namespace ondavel
