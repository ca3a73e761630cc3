/*
 * Builds a popup with one reward's icon and amount above a claim button. The base class gets the
 * size, the title and the absence of a close button at construction, and createContent() fills its
 * content panel from the global REPLACE_PACKAGE_AWARD. A click only asks the role controller for
 * the award and leaves the window standing. However the window comes to be closed, onClose() hands
 * control back to the opener through its handler.
 */
#include "app/views/replace_package/replace_award_view.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/role_ctrl.h"
#include "app/utils/res_path.h"
#include "app/views/component/award_look.h"
#include "app/views/component/widget_factory.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

// Where the parts sit in the 400 x 250 content: the icon, the amount to its right, the button below.
constexpr Vec2 kIconAt{130, 150};
constexpr Vec2 kAmountAt{200, 150};
constexpr Vec2 kButtonAt{200, 46};
constexpr Color4 kAmountColor{255, 201, 51, 255};
constexpr Color4 kAmountOutline{110, 20, 16, 255};
constexpr float kAmountOutlineWidth = 3;
// The nine-slice centre of BUTTON_IMAGE, from its top-left corner.
constexpr Rect kButtonInsets{28, 24, 128 - 28 - 28, 56 - 24 - 28};
constexpr Color4 kButtonOutline{18, 77, 20, 255};
constexpr float kButtonOutlineWidth = 2;

}  // namespace

ReplaceAwardView::ReplaceAwardView(ReplaceAwardViewParams params)
    : PopupView({.size = SIZE, .title = _T("REPLACE_AWARD_TITLE"), .showClose = false}), _params(std::move(params)) {}

void ReplaceAwardView::createContent() {
    Panel& content = getContentPanel();
    const AwardItem& award = global().REPLACE_PACKAGE_AWARD;
    // An award without an icon name gets no picture; the amount keeps its place, since the
    // positions are fixed.
    if (const std::string icon = awardIcon(award); !icon.empty()) {
        auto& image = content.add(WidgetFactory::image(
            {.image = resPath::getIcon(icon + ".png"), .widget = {.touch = false, .x = kIconAt.x, .y = kIconAt.y}}));
        image.setAnchor({0.5F, 0.5F});
    }
    auto amount = WidgetFactory::label({.text = fmt::format("x{}", award.amount),
                                        .fontSize = AMOUNT_FONT_SIZE,
                                        .widget = {.touch = false, .x = kAmountAt.x, .y = kAmountAt.y}});
    amount->setTextColor(kAmountColor);
    amount->setOutline(TextOutline{kAmountOutline, kAmountOutlineWidth});
    // Anchored at its left middle, so the text starts at x = 200 however many digits the amount
    // has.
    amount->setAnchor({0, 0.5F});
    amount->setName("txtAmount");
    content.add(std::move(amount));

    auto button = make<Button>(BUTTON_IMAGE);
    button->setName("btnGetAward");
    // The insets leave a centre of 72 x 4. At 170 x 60 it stretches to 114 x 8, while the borders
    // around it keep their size.
    button->setNineSlice(kButtonInsets);
    button->setSize(BUTTON_SIZE);
    button->setAnchor({0.5F, 0.5F});
    button->setPosition(kButtonAt);
    button->setTitleFont(WidgetFactory::DEFAULT_TTF_FONT);
    button->setTitleFontSize(BUTTON_FONT_SIZE);
    button->setTitleOutline(TextOutline{kButtonOutline, kButtonOutlineWidth});
    button->setTitleText(_T("REPLACE_GET_LABEL"));
    // The handler captures nothing, so it does not depend on this view being alive.
    button->onClick([] { ctrls().get<RoleCtrl>().getChangeBagAward(); });
    content.add(std::move(button));
}

void ReplaceAwardView::onClose() {
    PopupView::onClose();
    // The member is emptied before the call, so the handler cannot run twice, even if it leads
    // back into onClose().
    if (auto handler = std::exchange(_params.closeHandler, nullptr)) handler();
}

}  // namespace ondavel
