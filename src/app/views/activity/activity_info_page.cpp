/*
 * Puts one activity row's text into a page's layout and gives derived pages the helpers for their
 * title, award and button. onCreate fixes the order: size first, then the text, then the
 * createPage override, which can therefore use content(). The row and the look are stored by the
 * constructor and read by the later steps.
 */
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

// The search goes on after the inserted text, so a replacement that contains the mark is not
// replaced again. The mark must not be empty, as an empty one is found at any position.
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
    if (auto* list = findChild<ListView>(getUINode(), "listContent")) {
        // At the top of the list; a text taller than the list makes it scroll.
        _text = &list->pushBackItem(std::move(label));
        list->jumpToTop();
        return;
    }
    // A layout without listContent needs pnlText instead. The anchor is the label's top left
    // corner, so longer text grows downwards.
    label->setAnchor({0, 1});
    _text = &needUIChild("pnlText").add(std::move(label));
}

void ActivityInfoPage::setTitle(std::string_view frame) {
    needUIChild<ImageView>("imgTitle").setImage(resPath::getUIFrame(frame));
}

void ActivityInfoPage::showAward() {
    auto* icon = &needUIChild<ImageView>("imgIcon");
    auto* amount = &needUIChild<Text>("txtNum");
    const auto& award = _row.params.award;
    if (!award || !award->goodsId) {
        icon->setVisible(false);
        amount->setVisible(false);
        return;
    }
    // Without a material row the icon keeps the layout's picture, and the amount below is still
    // set.
    if (const Material* goods = _C<Material>().find(*award->goodsId))
        icon->setImage(resPath::getIcon(goods->iconBig + ".png"));
    else
        logWarning("activity {}: no material row for its award {}", _row.id, *award->goodsId);
    amount->setText(fmt::format("x{}", award->amount));
}

// `open` moves into the click handler and stays with the button. It runs after the centre has been
// told to close, so it should not rely on this page.
void ActivityInfoPage::wireButton(std::string_view button, std::string_view label, std::string_view key,
                                  std::function<void()> open) {
    auto& widget = needUIChild<Button>(button);
    needChild<Text>(widget, label).setText(_T(key));
    widget.onClick([open = std::move(open)] {
        closeCentre();
        open();
    });
}

void ActivityInfoPage::closeCentre() {
    viewMgr().close(ACTIVITY_VIEW);
}

}  // namespace ondavel
