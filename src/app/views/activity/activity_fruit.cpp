/*
 * Sets the title picture and builds the enter button in code, where wireButton would need one
 * already in the layout. The base class has placed the text by the time createPage runs.
 */
#include "app/views/activity/activity_fruit.h"

#include "app/app.h"
#include "app/views/catch_fish/icon_windows.h"
#include "app/views/component/widget_factory.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ondavel {

void ActivityFruit::createPage() {
    setTitle("activity/title_4.png");
    auto button = make<Button>("common/btn_1_normal.png", "common/btn_2_normal.png");
    button->setName("btnEnter");
    // The rectangle comes to 72 by 4: 128 - 28 - 28 across and 56 - 24 - 28 down.
    button->setNineSlice(Rect{28, 24, 128 - 28 - 28, 56 - 24 - 28});
    button->setSize(BUTTON_SIZE);
    button->setAnchor({0.5F, 0.5F});
    button->setPosition({size().width - BUTTON_INSET.x, BUTTON_INSET.y});
    button->setTitleFont(WidgetFactory::DEFAULT_TTF_FONT);
    button->setTitleFontSize(BUTTON_FONT_SIZE);
    button->setTitleShadow(TextShadow{.color = {18, 77, 20, 255}, .offset = {0, -2}});
    button->setTitleOutline(TextOutline{{18, 77, 20, 255}, 2});
    button->setTitleText(_T("ACTIVITY_ENTER"));
    button->onClick([] {
        closeCentre();
        openIconWindow(iconViews::FRUIT_VIEW);
    });
    add(std::move(button));
}

}  // namespace ondavel
