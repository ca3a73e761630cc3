#pragma once

#include "app/views/activity/activity_info_page.h"

namespace ondavel {

// Page for the phone binding: its title, its award and the button to the settings' binding tab.
class ActivityBindPhone : public ActivityInfoPage {
public:
    static constexpr const char* LAYOUT = "activity_image";
    static constexpr float TEXT_WIDTH = 500;
    static constexpr float FONT_SIZE = 22;

    explicit ActivityBindPhone(ActivityConfig row)
        : ActivityInfoPage(std::move(row), {.layout = LAYOUT, .textWidth = TEXT_WIDTH, .fontSize = FONT_SIZE}) {}

protected:
    void createPage() override;
};

}  // namespace ondavel
