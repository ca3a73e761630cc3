/*
 * Shows the coupon board and sends its touches to the server through ActivityCtrl. onCreate fills
 * the fixed texts, collects the cards, clones a prize item for each config row and then asks for
 * the board; showInfo repaints counts, cards and prizes whenever the model reports one. A touch
 * changes nothing on screen by itself. _cards and _awards are filled once and read by position, so
 * their order must keep matching the model's cards and the config rows.
 */
#include "app/views/activity/coupon_view.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/utils/res_path.h"
#include "app/views/component/rule_view_name.h"
#include "config/coupon_award.h"
#include "config/rule_config.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

// The prize states that showInfo tells apart; with any other value a prize has neither light nor
// stamp.
constexpr int CLAIMABLE = 1;
constexpr int CLAIMED = 2;
// Faces 1 to 4 are drawn from coupon/1.png to coupon/4.png.
constexpr int FACES = 4;

ActivityModel& model() {
    return ctrls().get<ActivityCtrl>().getModel();
}

// The anchor serves twice, as the label's own and as its place in the panel: in a panel of 200 ×
// 40, {0.5, 0.5} gives (100, 20) and {0, 0.5} gives (0, 20).
HTMLLabel& addLabel(Node& panel, float fontSize, Vec2 anchor) {
    auto& label = panel.add<HTMLLabel>(HTMLLabelParams{.fontSize = fontSize});
    label.setAnchor(anchor);
    label.setPosition(anchor.x * panel.size().width, anchor.y * panel.size().height);
    return label;
}

void show(Node* node, bool on) {
    if (node) node->setVisible(on);
}

}  // namespace

CouponView::CouponView(CouponViewParams /*params*/) : ViewBase(UI_FILE) {}

void CouponView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    mask().onClick([this] { viewMgr().close(*this); });
    _list = getUIChild<ScrollView>("listAwards");
    _num = getUIChild<Text>("txtNum");
    auto* numTitle = getUIChild<Text>("txtNumTitle");
    auto* rule = getUIChild<Button>("btnRule");
    auto* recharge = getUIChild<Button>("btnRecharge");
    Node* content = getUIChild("pnlContent");
    Node* right = getUIChild("pnlRight");
    require(_list && _num && numTitle && rule && recharge && content && right,
            "CouponView: the layout lacks a control of the coupons");

    numTitle->setText(_T("COUPON_NUM_TITLE"));
    _num->setText("0");
    const ActivityTimeInfo* window = model().getTimeInfoById(ActivityConst::ActivityIds::COUPON);
    const std::string dates = window ? model().formatYNTime(window->sTime, window->eTime) : std::string();
    addLabel(*content, TEXT_FONT_SIZE, {0, 0.5F}).setString(fmt::sprintf(_T("COUPON_ACTIVITY_TIME"), dates));
    _next = &addLabel(*right, TEXT_FONT_SIZE, {0, 0.5F});
    // Until the record comes the hint counts nothing, never its placeholder.
    _next->setString(fmt::sprintf(_T("BOWL_NEXT_TIMES_TIP"), 0));
    _next->setVisible(false);
    if (auto* caption = dynamic_cast<Text*>(seekChild(recharge, "txtBtn"))) caption->setText(_T("TXT_RECHARGE"));

    // Card k lands at _cards[k - 1], which showInfo pairs with the model's card at the same index.
    for (int k = 1; k <= CARDS; ++k) {
        auto* card = getUIChild<Widget>(fmt::format("pnlCard_{}", k));
        require(card != nullptr, fmt::format("CouponView: the layout lacks card {}", k));
        card->setTouchEnabled(true);
        card->onClick([k] { ctrls().get<ActivityCtrl>().openCouponCard(k); });
        _cards.push_back(card);
    }
    buildAwards();

    rule->onClick([] {
        const RuleConfig* row = _C<RuleConfig>().find(RULE_KEY);
        viewMgr().show(RULE_VIEW, row ? RuleViewParams{.title = row->name, .content = row->content} : RuleViewParams{});
    });
    recharge->onClick([this] { viewMgr().close(*this); });

    setModel(&model());
    addModelEvent(ActivityModel::EVENT_GET_COUPON_INFO, [this] { showInfo(); });
    ctrls().get<ActivityCtrl>().getCouponInfo();
}

void CouponView::buildAwards() {
    Node* itemTemplate = getUIChild("pnlAwardItem");
    require(itemTemplate != nullptr, "CouponView: the layout lacks the prize template");
    const auto& rows = _C<CouponAward>().rows();
    const auto count = static_cast<int>(rows.size());
    // Rounds up so that a part-filled line counts: 10 prizes give 13 / 4 = 3 lines, and none give
    // 3 / 4 = 0.
    const int lines = (count + AWARDS_PER_ROW - 1) / AWARDS_PER_ROW;
    // The inner area is at least as high as the list, so that a few prizes still start at the top
    // edge instead of lower down.
    const float height = std::max(_list->size().height, static_cast<float>(lines) * AWARD_CELL);
    _list->setInnerSize({_list->size().width, height});
    Node& inner = _list->inner();
    for (int i = 0; i < count; ++i) {
        const CouponAward& row = rows[static_cast<size_t>(i)];
        auto copy = cloneTemplate(*itemTemplate);
        auto* item = dynamic_cast<Widget*>(copy.get());
        require(item != nullptr, "CouponView: the prize template is no widget");
        item->setName(fmt::format("pnlAwardItem_{}", row.id));
        item->setVisible(true);
        item->setAnchor({0, 1});
        const int line = i / AWARDS_PER_ROW;  // whole lines above this prize
        item->setPosition(static_cast<float>(i % AWARDS_PER_ROW) * AWARD_CELL,
                          height - static_cast<float>(line) * AWARD_CELL);
        if (Node* desc = seekChild(item, "pnlDesc")) addLabel(*desc, DESC_FONT_SIZE, {0.5F, 0.5F}).setString(row.desc);
        if (auto* icon = dynamic_cast<ImageView*>(seekChild(item, "imgIcon"))) {
            icon->setImage(resPath::getIcon(row.icon + ".png"));
            const Size natural = icon->size();
            const float longer = std::max(natural.width, natural.height);
            // Fits the longer side to ICON_SIDE and keeps the proportions: 130 × 100 is scaled by
            // 65 / 130 = 0.5. An icon without a size is left alone, as it would divide by zero.
            if (longer > 0) icon->setScale(ICON_SIDE / longer);
        }
        if (auto* name = dynamic_cast<Text*>(seekChild(item, "txtName"))) name->setText(row.content);
        item->setTouchEnabled(true);
        item->onClick([id = row.id] { ctrls().get<ActivityCtrl>().getCouponAward(id); });
        // Kept in row order, on which showInfo relies. The pointer outlives the local copy because
        // inner takes the node over on the next line.
        _awards.push_back(item);
        inner.addChild(std::move(copy));
    }
    _list->jumpToTop();
}

void CouponView::showInfo() {
    // Without a record both counts show as 0 and the hint stays hidden.
    const CouponInfo* info = model().getCouponInfo();
    const int64_t needCharge = info ? info->needCharge : 0;
    _num->setText(std::to_string(info ? info->leftTimes : 0));
    _next->setString(fmt::sprintf(_T("BOWL_NEXT_TIMES_TIP"), needCharge));
    _next->setVisible(needCharge > 0);
    const auto& cards = model().getCouponCards();
    for (size_t i = 0; i < _cards.size(); ++i) {
        // A card the model does not list counts as face 0, which is covered and open to touch.
        const int face = i < cards.size() ? cards[i].type : 0;
        // A face the board does not know leaves the card covered, and the server keeps it opened.
        const bool known = face >= 1 && face <= FACES;
        Widget& card = *_cards[i];
        card.setTouchEnabled(face == 0);
        show(seekChild(&card, "imgMask"), !known);
        auto* icon = dynamic_cast<ImageView*>(seekChild(&card, "imgIcon"));
        if (!icon) continue;
        icon->setVisible(known);
        if (known) icon->setImage(fmt::format("coupon/{}.png", face));
    }
    const auto& states = model().getCouponAwards();
    const auto rows = _C<CouponAward>();
    for (size_t i = 0; i < _awards.size(); ++i) {
        const int id = rows.rows()[i].id;
        // States are found by prize id, not by row: id 3 reads states[2]. An id outside the list
        // counts as state 0, so a board that has not come yet marks no prize.
        const int state =
            id >= 1 && static_cast<size_t>(id) <= states.size() ? states[static_cast<size_t>(id - 1)].state : 0;
        show(seekChild(_awards[i], "imgLight"), state == CLAIMABLE);
        show(seekChild(_awards[i], "imgRedPoint"), state == CLAIMABLE);
        show(seekChild(_awards[i], "imgMask"), state == CLAIMED);
    }
}

}  // namespace ondavel
