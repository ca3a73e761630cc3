#pragma once

#include "app/views/activity/activity_info_page.h"

namespace ondavel {

// Page for the red-packet rain: its title and its text in the scroll list; it leads nowhere.
class ActivityRedPackets : public ActivityInfoPage {
public:
    static constexpr const char* LAYOUT = "activity_text";
    static constexpr float TEXT_WIDTH = 500;
    static constexpr float FONT_SIZE = 22;

    explicit ActivityRedPackets(ActivityConfig row)
        : ActivityInfoPage(std::move(row), {.layout = LAYOUT, .textWidth = TEXT_WIDTH, .fontSize = FONT_SIZE}) {}

protected:
    void createPage() override;
};

}  // namespace ondavel
