/*
 * Copies the notices out of the login model at creation and builds one tab for each. Every choice
 * of a tab, the opening one included, passes through `selectTab`, which moves the selection mark
 * and calls `showNotice` when the choice changes.
 */
#include "app/views/login/announcement_view.h"

#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/login_ctrl.h"
#include "app/views/component/rich_text_scroll.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace ondavel {

AnnouncementView::AnnouncementView(AnnouncementViewParams params)
    : PopupView({.size = SIZE, .title = _T("ANNOUNCEMENT_TITLE"), .isBlankClose = true}, UI_FILE),
      _params(std::move(params)) {}

AnnouncementView::~AnnouncementView() = default;

void AnnouncementView::onCreate() {
    PopupView::onCreate();
    _tabs = getUIChild<ListView>("listTab");
    _title = getUIChild<Text>("txtTitle");
    _time = getUIChild<Text>("txtTime");
    auto* area = getUIChild<ScrollView>("listContent");
    // The parts are used below and in later clicks without a null check, so a layout lacking one
    // has to stop here.
    require(_tabs && _title && _time && area,
            "AnnouncementView: the layout lacks listTab, txtTitle, txtTime or listContent");
    _title->setText({});
    _time->setText({});
    _content = std::make_unique<RichTextScroll>(*area, HTMLLabelParams{.fontSize = FONT_SIZE}, 0, TEXT_RIGHT);

    const auto& info = ctrls().get<LoginCtrl>().getModel().getNoticeInfo();
    // Without notices `_current` stays empty and the cleared title and time remain blank.
    if (!info || info->announce.empty()) return;
    // A copy, so the index captured by each tab keeps naming the same notice even if the model
    // gets a new list.
    _notices = info->announce;
    for (size_t i = 0; i < _notices.size(); ++i) {
        Node& tab = _tabs->pushBackDefaultItem();
        tab.setVisible(true);
        if (auto* caption = findChild<Text>(&tab, "txtTab")) caption->setText(_notices[i].title);
        if (auto* widget = dynamic_cast<Widget*>(&tab)) widget->onClick([this, i] { selectTab(i); });
    }
    selectTab(0);
}

void AnnouncementView::selectTab(size_t index) {
    // Also covers the empty board, where even index 0 is out of range.
    if (index >= _notices.size()) return;
    const auto tabs = _tabs->items();
    for (size_t i = 0; i < tabs.size(); ++i)
        if (Node* mark = seekChild(tabs[i], "imgSelected")) mark->setVisible(i == index);
    // The marks are set before this test; choosing the shown tab again leaves its text alone.
    if (_current == index) return;
    _current = index;
    showNotice(_notices[index]);
}

void AnnouncementView::showNotice(const Notice& notice) {
    _content->setText(notice.content);
    _title->setText(notice.title);
    // The translated text is the printf format here, and the notice's time its one argument.
    _time->setText(fmt::sprintf(_T("ANNOUNCEMENT_TIME"), notice.announceTime));
}

void AnnouncementView::onClose() {
    PopupView::onClose();
    // The board may be closed by its own button and by the view manager; the handler runs at the first.
    if (auto handler = std::exchange(_params.closeHandler, nullptr)) handler();
}

}  // namespace ondavel
