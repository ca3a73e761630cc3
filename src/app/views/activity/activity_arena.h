#pragma once

#include "app/views/activity/activity_info_page.h"

namespace ondavel {

// Page for the arena ranking: the arena picture and the button to the ranking.
class ActivityArena : public ActivityInfoPage {
public:
    static constexpr const char* LAYOUT = "activity_bag";
    static constexpr float TEXT_WIDTH = 420;
    static constexpr float FONT_SIZE = 20;

    explicit ActivityArena(ActivityConfig row)
        : ActivityInfoPage(std::move(row), {.layout = LAYOUT, .textWidth = TEXT_WIDTH, .fontSize = FONT_SIZE}) {}

protected:
    void createPage() override;
};

}  // namespace ondavel
