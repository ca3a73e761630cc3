#include "app/views/activity/activity_info_page.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/utils/res_path.h"
#include "app/views/activity/activity_view_name.h"
#include "app/views/activity/page_layout.h"
#include "config/material.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

void replaceAll(std::string& text, std::string_view mark, std::string_view by) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
        text.replace(at, mark.size(), by);
}

}  // namespace

ActivityInfoPage::ActivityInfoPage(ActivityConfig row, Look look)
    : ViewBase(fmt::format("ui/{}.csb", look.layout)), _row(std::move(row)), _look(look) {}

void ActivityInfoPage::onCreate() {
    takeLayoutSize(*this);
    placeText();
    createPage();
}

void ActivityInfoPage::placeText() {
    // A "%s" stands for the activity's dates, as "{date}" does; without a known window it shows nothing.
    std::string content = _row.content;
    replaceAll(content, "%s", "{date}");
    std::string text = ctrls().get<ActivityCtrl>().getModel().replaceContentTime(content, _row.id);
    replaceAll(text, "{date}", "");
    auto label = std::make_unique<HTMLLabel>(HTMLLabelParams{.textWidth = _look.textWidth, .fontSize = _look.fontSize});
    label->setName("txtContent");
    label->setString(text);
    if (auto* list = getUIChild<ListView>("listContent")) {
        // At the top of the list; a text taller than the list makes it scroll.
        _text = &list->pushBackItem(std::move(label));
        list->jumpToTop();
        return;
    }
    Node* place = getUIChild("pnlText");
    require(place != nullptr, "ActivityInfoPage: the layout lacks pnlText or listContent");
    label->setAnchor({0, 1});
    _text = &place->add(std::move(label));
}

void ActivityInfoPage::setTitle(std::string_view frame) {
    auto* title = getUIChild<ImageView>("imgTitle");
    require(title != nullptr, "ActivityInfoPage: the layout lacks imgTitle");
    title->setImage(resPath::getUIFrame(frame));
}

void ActivityInfoPage::showAward() {
    auto* icon = getUIChild<ImageView>("imgIcon");
    auto* amount = getUIChild<Text>("txtNum");
    require(icon && amount, "ActivityInfoPage: the layout lacks imgIcon or txtNum");
    const auto& award = _row.params.award;
    if (!award || !award->goodsId) {
        icon->setVisible(false);
        amount->setVisible(false);
        return;
    }
    if (const Material* goods = _C<Material>().find(*award->goodsId))
        icon->setImage(resPath::getIcon(goods->iconBig + ".png"));
    else
        logWarning("activity {}: no material row for its award {}", _row.id, *award->goodsId);
    amount->setText(fmt::format("x{}", award->amount));
}

void ActivityInfoPage::wireButton(std::string_view button, std::string_view label, std::string_view key,
                                  std::function<void()> open) {
    auto* widget = getUIChild<Button>(button);
    require(widget != nullptr, fmt::format("ActivityInfoPage: the layout lacks {}", button));
    if (auto* text = dynamic_cast<Text*>(seekChild(widget, label))) text->setText(_T(key));
    widget->onClick([open = std::move(open)] {
        closeCentre();
        open();
    });
}

void ActivityInfoPage::closeCentre() {
    viewMgr().close(ACTIVITY_VIEW);
}

}  // namespace ondavel
