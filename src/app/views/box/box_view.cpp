/*
 * Lays out one card for each table row, keeps the cards by box id and fills in their counts from
 * the state the model holds. onCreate finds the nodes and subscribes, the first onEnter builds the
 * cards, and only then is the state requested; until it comes, showInfo, drawTimes and open return
 * without acting. An opening leaves through BoxCtrl and comes back as EVENT_OPEN, which refreshes
 * the counts and shows the cards won.
 */
#include "app/views/box/box_view.h"

#include <algorithm>
#include <vector>

#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/box_ctrl.h"
#include "app/utils/display_text.h"
#include "app/views/component/rule_view_name.h"
#include "config/box_config.h"
#include "config/material.h"
#include "config/rule_config.h"
#include "engine/action/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

constexpr const char* RULE_KEY = "box_1";
constexpr Color4 TIMES_COLOR{0, 255, 0, 255};
constexpr TextOutline COST_OUTLINE{{0, 0, 0, 255}, 1};

BoxCtrl& boxCtrl() {
    return ctrls().get<BoxCtrl>();
}

}  // namespace

BoxView::BoxView(BoxViewParams /*params*/)
    : PopupView({.size = SIZE, .title = _T("BOX_TITLE"), .isBlankClose = true}, UI_FILE) {}

BoxView::~BoxView() = default;

void BoxView::onCreate() {
    PopupView::onCreate();
    _list = &needUIChild<ScrollView>("listItems");
    _tip = &needUIChild<Text>("txtTip");
    // The layout's own card serves only as the template for the copies, each of which is made
    // visible in buildCards().
    needUIChild("pnlBox").setVisible(false);
    needUIChild<Button>("btnRule").onClick([] {
        const RuleConfig* row = _C<RuleConfig>().find(RULE_KEY);
        viewMgr().show(RULE_VIEW, row ? RuleViewParams{.title = row->name, .content = row->content} : RuleViewParams{});
    });
    BoxModel& model = boxCtrl().getModel();
    setModel(&model);
    addModelEvent(BoxModel::EVENT_GET_INFO, [this] { showInfo(); });
    addModelEvent(BoxModel::EVENT_OPEN, [this](int cards) { onOpen(cards); });
}

void BoxView::onEnter() {
    PopupView::onEnter();
    // exchange returns the old flag, so only the first entry passes. Entering again would
    // otherwise add a second set of cards to the list.
    if (std::exchange(_built, true)) return;
    buildCards();
    boxCtrl().getInfo();
}

Node* BoxView::card(int id) const {
    auto it = _cards.find(id);
    return it == _cards.end() ? nullptr : it->second;
}

void BoxView::buildCards() {
    const Node& cardTemplate = needUIChild("pnlBox");
    std::vector<BoxConfig> rows = _C<BoxConfig>().rows();
    // Sorts a copy of the rows by rank, with the id deciding between equal ranks; the index in
    // this order becomes the card's slot.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.rank != b.rank ? a.rank < b.rank : a.id < b.id; });
    const float width = cardTemplate.size().width;
    const auto count = static_cast<float>(rows.size());
    // Each card takes its width and a gap, less the gap after the last one: three cards 200 wide
    // need 3 * 210 - 10 = 620. The inner area is set only when that exceeds the visible width.
    const float total = count * (width + CARD_GAP) - CARD_GAP;
    if (total > _list->size().width) _list->setInnerSize({total, _list->size().height});
    const std::string unit = _T("BOX_INDENT_UNIT");
    for (size_t k = 0; k < rows.size(); ++k) {
        const BoxConfig& row = rows[k];
        auto copy = cloneTemplate(cardTemplate);
        Node& card = *copy;
        _list->inner().addChild(std::move(copy));
        card.setVisible(true);
        needChild<ImageView>(card, "imgBox").setImage(row.icon + ".png");
        needChild<Text>(card, "txtName").setText(row.name);
        needChild<Text>(card, "txtDesc").setText(row.desc);
        auto& cost = needChild<Text>(card, "txtCost");
        cost.setText(indentNum(row.cost, INDENT_THRESHOLD, unit));
        cost.setOutline(COST_OUTLINE);
        auto& times = needChild<Text>(card, "txtTimes");
        times.setTextColor(TIMES_COLOR);
        // Blank until the box state arrives and drawTimes() writes the count.
        times.setText({});
        needChild<Button>(card, "btnBuy").onClick([this, id = row.id] { open(id); });
        // The list's inner node owns the card; the map keeps a plain pointer for lookups.
        _cards[row.id] = &card;
        // In from the right, one after the other.
        const auto position = static_cast<float>(k);
        // All cards start at the slot just past the last one, and card k waits 0.08 * (k + 1)
        // seconds before sliding to its own slot. With cards 200 wide, the third (k = 2) waits
        // 0.24 seconds and lands at x = 420.
        card.setPosition({count * (width + CARD_GAP), 0});
        card.runAction(sequence(delay(SLIDE_STAGGER * (position + 1)),
                                easeOut(moveTo(SLIDE_TIME, {position * (width + CARD_GAP), 0}))));
    }
}

void BoxView::showInfo() {
    const BoxInfo* info = boxCtrl().getModel().getInfo();
    if (!info) return;
    _tip->setText(fmt::sprintf(_T("BOX_TIP"), info->curChargeNum, info->maxChargeNum));
    drawTimes();
}

// The count is written even when openings are unlimited, but it shows only while the limit
// applies.
void BoxView::drawTimes() {
    const BoxInfo* info = boxCtrl().getModel().getInfo();
    if (!info) return;
    for (const auto& [id, card] : _cards) {
        auto& times = needChild<Text>(*card, "txtTimes");
        times.setText(fmt::sprintf(_T("BOX_OPEN_TIMES"), info->timesOf(id)));
        times.setVisible(info->isLimited());
    }
}

// The count matters only while the state is limited; otherwise the request goes out whatever
// timesOf() says. In the alert, the first button's handler closes the whole box window.
void BoxView::open(int id) {
    const BoxInfo* info = boxCtrl().getModel().getInfo();
    if (!info) return;
    if (info->isLimited() && info->timesOf(id) <= 0) {
        viewMgr().alert({.size = ALERT_SIZE,
                         .type = AlertViewType::CONFIRM,
                         .title = _T("BOX_TITLE"),
                         .content = _T("BOX_OPEN_TIMES_LESS"),
                         .buttons = {{.handler = [] { viewMgr().close(BOX_VIEW); }}, {}},
                         .name = std::string(USED_UP_ALERT)});
        return;
    }
    boxCtrl().open(id);
}

// The counts behind the popup are refreshed first, from the model's current state.
void BoxView::onOpen(int cards) {
    drawTimes();
    viewMgr().showAwards({.awards = {{.goodsId = Material::TREASURE, .amount = cards}}});
}

}  // namespace ondavel
