#pragma once

#include "app/views/activity/activity_info_page.h"

namespace ondavel {

// Page for the daily share: its title, its award and, unless sharing is switched off, the button to the share window.
class ActivityDayShare : public ActivityInfoPage {
public:
    static constexpr const char* LAYOUT = "activity_image";
    static constexpr float TEXT_WIDTH = 400;
    static constexpr float FONT_SIZE = 22;

    explicit ActivityDayShare(ActivityConfig row)
        : ActivityInfoPage(std::move(row), {.layout = LAYOUT, .textWidth = TEXT_WIDTH, .fontSize = FONT_SIZE}) {}

protected:
    void createPage() override;
};

}  // namespace ondavel
