/*
 * Shows one page of mails as a list and the chosen mail beside it, with buttons to claim gifts and
 * delete. Touches and buttons only ask the mail controller; the list and the reading panel change
 * when the model's events come back, so the view keeps no copies of mails, just the shown page and
 * the chosen id. The mail id, stored as the tag of each line, links the two sides. Events may
 * concern mails that are not on the shown page, and the handlers skip those.
 */
#include "app/views/mail/mail_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/mail_ctrl.h"
#include "app/models/mail/mail_model.h"
#include "app/utils/res_path.h"
#include "app/views/component/alert_params.h"
#include "app/views/component/rich_text_scroll.h"
#include "app/views/component/tab_strip.h"
#include "app/views/component/tip_params.h"
#include "app/views/component/widget_factory.h"
#include "app/views/view_mgr.h"
#include "config/material.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"
#include "proto/mail.pb.h"

namespace ondavel {
namespace {

constexpr const char* ICON_OPEN = "mail/icon_open.png";
constexpr const char* ICON_UNOPEN = "mail/icon_unopen.png";
// The name of the remaining-time label that each line gets in code.
constexpr const char* TIME_LABEL = "lblLeftTime";
constexpr TextOutline LINE_OUTLINE{.color = {0, 0, 0, 255}, .width = 1};

std::string pageTypeText(int32_t page) {
    return _T(page == MailModel::SYSTEM ? "MAIL_TYPE_SYS_LABEL" : "MAIL_TYPE_PRIZE_LABEL");
}

void tip(std::string_view key) {
    viewMgr().showTip({.text = _T(key)});
}

// A button without a caption child keeps its look; nothing is reported.
void setCaption(Node* button, std::string_view key) {
    if (auto* caption = ViewBase::findChild<Text>(button, "txtBtn")) caption->setText(_T(key));
}

// Whole seconds, the unit of a mail's end time; the division drops the rest, so 1999 ms gives 1.
int64_t deviceNow() {
    return engine().clock().epochMillis() / 1000;
}

}  // namespace

MailView::MailView(MailViewParams /*params*/)
    : PopupView({.size = SIZE, .title = _T("MAIL_TITLE")}, UI_FILE), _page(MailModel::SYSTEM) {}

MailView::~MailView() = default;

MailModel& MailView::model() const {
    return ctrls().get<MailCtrl>().getModel();
}

// The order matters: widgets are bound and checked first, then the content area and the tabs are
// built, and the first page is filled last, since showPage uses all of them.
void MailView::onCreate() {
    PopupView::onCreate();
    _list = getUIChild<ListView>("listMail");
    _extract = getUIChild<ListView>("listExtract");
    _tip = getUIChild<Text>("txtTip");
    _btnExtractAll = getUIChild<Widget>("btnExtractAll");
    _btnDelAll = getUIChild<Widget>("btnDelAll");
    _btnExtract = getUIChild<Widget>("btnExtract");
    _btnDel = getUIChild<Widget>("btnDel");
    _btnCopy = getUIChild<Widget>("btnCopy");
    _right = getUIChild("pnlRight");
    _sender = getUIChild<Text>("txtSender");
    _title = getUIChild<Text>("txtTitleDesc");
    auto* tab1 = getUIChild<Widget>("tabItem1");
    auto* tab2 = getUIChild<Widget>("tabItem2");
    auto* scroll = getUIChild<ScrollView>("scrollContent");
    // Widgets named here are used later without a null check, so a new one that is used that way
    // belongs in this list. The captions and titles below are optional and tested one by one.
    require(_list && _extract && _tip && _btnExtractAll && _btnDelAll && _btnExtract && _btnDel && _btnCopy && _right &&
                _sender && _title && tab1 && tab2 && scroll,
            "MailView: the layout lacks a widget of the mailbox");

    if (auto* name = findChild<Text>(tab1, "txtTabName")) name->setText(_T("MAIL_TAB_SYS_LABEL"));
    if (auto* name = findChild<Text>(tab2, "txtTabName")) name->setText(_T("MAIL_TAB_PRIZE_LABEL"));
    _tip->setText(_T("MAIL_LIST_NULL_TIP"));
    setCaption(_btnExtractAll, "MAIL_EXTRACT_ALL_LABEL");
    setCaption(_btnDelAll, "MAIL_DEL_ALL_LABEL");
    setCaption(_btnExtract, "MAIL_EXTRACT_LABEL");
    setCaption(_btnDel, "MAIL_DEL_LABEL");
    setCaption(_btnCopy, "MAIL_COPY_LABEL");
    if (auto* text = getUIChild<Text>("txtSenderTitle")) text->setText(_T("MAIL_SENDER_TITLE"));
    if (auto* text = getUIChild<Text>("txtTitleName")) text->setText(_T("MAIL_DESC_TITLE"));

    _content = std::make_unique<RichTextScroll>(
        *scroll, HTMLLabelParams{.textWidth = CONTENT_WIDTH, .fontSize = CONTENT_FONT_SIZE}, CONTENT_LEFT, 0);
    // Tabs count from 0 and pages from 1: tab 0 opens page 1, tab 1 opens page 2.
    _tabs = std::make_unique<TabStrip>([this](size_t index) { showPage(static_cast<int32_t>(index) + 1); });
    _tabs->add(*tab1);
    _tabs->add(*tab2);
    _tabs->setCurrent(0);

    _btnExtract->onClick([this] { extract(); });
    _btnDel->onClick([this] { del(); });
    _btnExtractAll->onClick([this] { extractAll(); });
    _btnDelAll->onClick([this] { delAll(); });
    // The copy button and its box have no use in this edition: both stay hidden.
    _btnCopy->onClick([] {});
    // The handler reads _copyBox, which is assigned only after the box is built, hence the check
    // at its start. Typed text never stays: a return empties the box, and other events put back
    // the chosen mail's content, or nothing when no mail is chosen.
    auto box = WidgetFactory::newEditBox({.size = _btnCopy->size(), .handler = [this](EditBoxEvent event) {
                                              if (!_copyBox) return;
                                              if (event == EditBoxEvent::returned) return _copyBox->setText({});
                                              const mail::MailInfo* shown =
                                                  _selected ? model().findMail(_page, *_selected) : nullptr;
                                              _copyBox->setText(shown ? shown->content() : std::string());
                                          }});
    box->setAnchor(_btnCopy->anchor());
    box->setPosition(_btnCopy->position());
    box->setVisible(false);
    _copyBox = &_right->add(std::move(box));

    MailModel& mails = model();
    setModel(&mails);
    addModelEvent(MailModel::EVENT_READ_MAIL, [this](const mail::MailInfo& info) { onReadMail(info); });
    addModelEvent(MailModel::EVENT_NEW_MAIL, [this](const mail::MailInfo& info) { onNewMail(info); });
    addModelEvent(MailModel::EVENT_GET_ATTACH, [this](const std::vector<int32_t>& ids) { onGetAttach(ids); });
    addModelEvent(MailModel::EVENT_DEL_MAIL, [this](const std::vector<int32_t>& ids) { onDelMail(ids); });
    showPage(MailModel::SYSTEM);
}

// Any value other than the system page picks the second tab.
void MailView::selectPage(int32_t page) {
    _tabs->select(page == MailModel::SYSTEM ? 0 : 1);
}

// Rebuilds the list from the model and drops the choice. The choice is cleared before the lines
// are added because drawLine compares each mail with it; a stale id could mark a line while the
// reading panel is hidden.
void MailView::showPage(int32_t page) {
    _page = page;
    const bool system = page == MailModel::SYSTEM;
    _btnExtractAll->setVisible(system);
    _btnDelAll->setVisible(system);
    const auto& mails = model().getMailList(page);
    _tip->setVisible(mails.empty());
    _selected.reset();
    _list->removeAllItems();
    for (size_t i = 0; i < mails.size(); ++i) addLine(mails[i], i);
    _list->jumpToTop();
    hideReading();
}

void MailView::addLine(const mail::MailInfo& info, size_t index) {
    Node& line = _list->insertDefaultItem(index);
    line.setVisible(true);
    // lineOf and onDelMail find the line by this tag.
    line.setTag(info.mail_id());
    const int32_t mailId = info.mail_id();
    // The click keeps the id and not the index, which shifts as lines are inserted above or
    // removed.
    if (auto* widget = dynamic_cast<Widget*>(&line)) widget->onClick([this, mailId] { touchLine(mailId); });
    if (auto* type = findChild<Text>(&line, "txtType")) {
        type->setText(pageTypeText(_page));
        type->setTextColor(TYPE_COLOR);
        type->setOutline(LINE_OUTLINE);
    }
    if (auto* title = findChild<Text>(&line, "txtTitle")) title->setText(info.title());
    if (auto* time = findChild<Text>(&line, "txtTime"))
        time->setText(MailModel::sendDateText(info.send_time(), engine().clock().utcOffsetSeconds()));
    // The remaining time is worked out once, as the line is built; drawLine leaves it alone, so it
    // is renewed when the page is shown again.
    auto& left = line.add<HTMLLabel>(HTMLLabelParams{.fontSize = TIME_FONT_SIZE});
    left.setName(TIME_LABEL);
    left.setString(MailModel::leftTimeText(info.end_time(), deviceNow()));
    left.setAnchor({1, 0.5F});
    left.setPosition(TIME_POS);
    drawLine(line, info);
}

// Sets the parts of a line that change during its life: the envelope, the gift mark and the
// selection mark. It can be repeated on the same line. With no mail chosen the optional is empty
// and equals no id, so the mark is hidden.
void MailView::drawLine(Node& line, const mail::MailInfo& info) const {
    if (auto* icon = findChild<ImageView>(&line, "imgMailIcon"))
        icon->setImage(info.status() == MailModel::NO ? ICON_UNOPEN : ICON_OPEN);
    if (Node* extract = seekChild(&line, "imgExtractIcon"))
        extract->setVisible(info.mail_type() == MailModel::AnnexType::YES);
    if (Node* selected = seekChild(&line, "imgSelected")) selected->setVisible(_selected == info.mail_id());
}

// Null when the mail has no line on the shown page, which callers must expect after a page switch
// or a deletion.
Node* MailView::lineOf(int32_t mailId) const {
    for (Node* line : _list->items())
        if (line->tag() == mailId) return line;
    return nullptr;
}

// Hides the reading panel part by part. The copy button is hidden here too, and showReading does
// not bring it back.
void MailView::hideReading() {
    for (Node* part : std::initializer_list<Node*>{_btnExtract, _btnDel, _btnCopy, _sender, _title, _extract})
        part->setVisible(false);
    if (HTMLLabel* label = _content->label()) label->setVisible(false);
    if (Node* area = getUIChild("scrollContent")) area->setVisible(false);
}

// Fills the panel from `info` and undoes hideReading. The claim button follows the mail type, not
// the number of attachments listed.
void MailView::showReading(const mail::MailInfo& info) {
    _sender->setText(pageTypeText(_page));
    _sender->setVisible(true);
    _title->setText(info.title());
    _title->setVisible(true);
    _btnDel->setVisible(true);
    _btnExtract->setVisible(info.mail_type() == MailModel::AnnexType::YES);
    if (Node* area = getUIChild("scrollContent")) area->setVisible(true);
    _content->setText(info.content());
    if (HTMLLabel* label = _content->label()) label->setVisible(true);

    // Emptied first, because the same mail is shown again after a claim and its goods would
    // otherwise be listed twice.
    _extract->removeAllItems();
    for (const auto& goods : info.attach()) {
        const Material* row = _C<Material>().find(goods.goods_id());
        if (!row) {
            logWarning("mail {}: goods {} are not in the goods table", info.mail_id(), goods.goods_id());
            // One unknown item is left out; the remaining attachments are still listed.
            continue;
        }
        Node& item = _extract->pushBackDefaultItem();
        item.setVisible(true);
        if (auto* icon = findChild<ImageView>(&item, "imgIcon")) icon->setImage(resPath::getIcon(row->icon + ".png"));
        if (auto* amount = findChild<Text>(&item, "txtAmount")) amount->setText(std::to_string(goods.amount()));
        // A single piece shows no number: an amount of 1 hides the panel, 2 shows it.
        if (Node* amount = seekChild(&item, "pnlAmount")) amount->setVisible(goods.amount() > 1);
    }
    _extract->setVisible(true);
}

// The choice is not changed here but in onReadMail, so the former mail stays on display until the
// new one arrives. Touching the mail already chosen asks for nothing.
void MailView::touchLine(int32_t mailId) {
    if (_selected == mailId) return;
    ctrls().get<MailCtrl>().readMail(_page, mailId);
}

// The answer may come after the player has changed the page or the mail has gone; then it is
// ignored and the current choice stays.
void MailView::onReadMail(const mail::MailInfo& info) {
    Node* line = lineOf(info.mail_id());
    if (!line || !model().findMail(_page, info.mail_id())) return;
    _selected = info.mail_id();
    // The former line must lose its mark as well; drawLine below handles the new line alone.
    for (Node* other : _list->items())
        if (Node* mark = seekChild(other, "imgSelected")) mark->setVisible(other == line);
    drawLine(*line, info);
    showReading(info);
}

// Page types other than system count as the prize page. A mail for the page not shown needs no
// work here, since showPage reads the model afresh. The new line goes in at 0, keeping the newest
// on top, and the chosen mail stays chosen.
void MailView::onNewMail(const mail::MailInfo& info) {
    const int32_t page = info.page_type() == MailModel::SYSTEM ? MailModel::SYSTEM : MailModel::PROTAL;
    if (page != _page) return;
    addLine(info, 0);
    _tip->setVisible(false);
}

// Redraws the lines of the claimed mails. If the chosen mail is among them, its panel is rebuilt
// too, so the button and the goods match the mail's new state.
void MailView::onGetAttach(const std::vector<int32_t>& ids) {
    for (int32_t id : ids) {
        const mail::MailInfo* info = model().findMail(_page, id);
        Node* line = lineOf(id);
        if (!info || !line) continue;
        drawLine(*line, *info);
        if (_selected == id) showReading(*info);
    }
}

void MailView::onDelMail(const std::vector<int32_t>& ids) {
    for (int32_t id : ids) {
        const auto items = _list->items();
        const auto it = std::find_if(items.begin(), items.end(), [id](const Node* line) { return line->tag() == id; });
        if (it != items.end()) _list->removeItem(static_cast<size_t>(it - items.begin()));
        if (_selected == id) {
            _selected.reset();
            hideReading();
        }
    }
    // Asks the model and not the list, so the model must have dropped the mails before it sends
    // the event.
    _tip->setVisible(model().getMailList(_page).empty());
}

void MailView::extract() {
    if (_selected) ctrls().get<MailCtrl>().getAttachment(_page, *_selected);
}

// A mail that still carries attachments is refused with a tip; others need a confirmation.
void MailView::del() {
    if (!_selected) return;
    const mail::MailInfo* info = model().findMail(_page, *_selected);
    if (!info) return;
    if (info->attach_size() > 0) return tip("MAIL_DEL_WITH_ATTACH_TIP");
    // Copies for the confirmation: it deletes the mail that was chosen when the question opened,
    // even if the choice changes meanwhile, and it does not need this view to be alive.
    const int32_t page = _page;
    const int32_t mailId = *_selected;
    viewMgr().alert({.size = CONFIRM_SIZE,
                     .type = AlertViewType::CONFIRM,
                     .title = _T("MAIL_TITLE"),
                     .content = _T("MAIL_DEL_ONE_TIP"),
                     .buttons = {{.handler = [page, mailId] { ctrls().get<MailCtrl>().delMail(page, mailId); }}}});
}

void MailView::extractAll() {
    if (!model().hasAttach(_page)) return tip("MAIL_NULL_ATTACH_TIP");
    ctrls().get<MailCtrl>().recvAllAttach(_page);
}

// The first obstacle met gives the tip, in the order empty page, attachments, unread mails. A page
// with one unread gift mail therefore reports the attachments. The page is captured by value, as
// in del.
void MailView::delAll() {
    if (model().getMailList(_page).empty()) return tip("MAIL_NULL_DEL_TIP");
    if (model().hasAttach(_page)) return tip("MAIL_DEL_WITH_ATTACH_TIP");
    if (model().hasUnreadMail(_page)) return tip("MAIL_NULL_READ_TIP");
    const int32_t page = _page;
    viewMgr().alert({.size = CONFIRM_SIZE,
                     .type = AlertViewType::CONFIRM,
                     .title = _T("MAIL_TITLE"),
                     .content = _T("MAIL_DEL_ALL_TIP"),
                     .buttons = {{.handler = [page] { ctrls().get<MailCtrl>().delAllMail(page); }}}});
}

}  // namespace ondavel
