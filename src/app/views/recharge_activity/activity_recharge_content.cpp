/*
 * Runs one page for both kinds of recharge activity, the daily one and the cumulative one, which
 * differ in their tier table, model events and requests. onCreate makes the empty lines and starts
 * the timer; initContent must follow it, as it fills those lines, builds the cards and joins the
 * page to the model. Answers then come back through onInfo, which sets all the cards, and onAward,
 * which sets one. setCard gives a card its look and its click together, so a button does what its
 * caption says.
 */
#include "app/views/recharge_activity/activity_recharge_content.h"

#include <cmath>

#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/utils/award_items.h"
#include "app/utils/res_path.h"
#include "app/views/activity/page_layout.h"
#include "app/views/recharge_activity/recharge_activity_name.h"
#include "config/material.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

using ActivityConst::Status::CAN_RECEIVE;
using ActivityConst::Status::HAVE_RECEIVE;

// The three lines from the top of the page, and the room each takes.
constexpr float LINES_TOP = 420;
constexpr float LINE_HEIGHT = 26;
constexpr float LINES_LEFT = 20;
constexpr Color3 DIMMED{128, 128, 128};

ActivityModel& model() {
    return ctrls().get<ActivityCtrl>().getModel();
}

// Copies the rows of either table into the common tier type, so the rest of the page needs no
// knowledge of which table they came from.
template <class Row>
std::vector<RechargeTier> tiersOf() {
    std::vector<RechargeTier> tiers;
    for (const Row& row : _C<Row>().rows()) tiers.push_back(row);
    return tiers;
}

// The activity's row names its tier table. An unknown name is logged and gives no tiers, which
// leaves the page without cards.
std::vector<RechargeTier> tierTable(const std::string& name) {
    if (name == DailyRechargeTier::TABLE) return tiersOf<DailyRechargeTier>();
    if (name == CumulateRechargeTier::TABLE) return tiersOf<CumulateRechargeTier>();
    logWarning("recharge activity: no tier table {}", name);
    return {};
}

}  // namespace

ActivityRechargeContent::ActivityRechargeContent() : ViewBase(UI_FILE) {}

void ActivityRechargeContent::onCreate() {
    takeLayoutSize(*this);
    _cards = &needUIChild<ListView>("lvwCardList");
    Node& root = *getUINode();
    for (size_t i = 0; i < 3; ++i) {
        auto& line = root.add<HTMLLabel>(HTMLLabelParams{.textWidth = TEXT_WIDTH, .fontSize = FONT_SIZE});
        line.setName(fmt::format("txtLine{}", i + 1));
        line.setAnchor({0, 1});
        // Anchored by their top left corners, the lines hang at heights 420, 394 and 368.
        line.setPosition({LINES_LEFT, LINES_TOP - static_cast<float>(i) * LINE_HEIGHT});
        _lines[i] = &line;
    }
    _timer = engine().scheduler().every(lifetime(), TICK, [this] { tick(); });
}

// Runs after onCreate. The row is stored first because daily() and onInfo read it, and the cards
// are built before any listener can ask for them to be updated.
void ActivityRechargeContent::initContent(const RechargeActivityConfig& row) {
    _row = row;
    const RechargeTime time = model().getRechargeTime(row.id);
    // The clock's fraction is dropped before subtracting: an end at 1000 and a clock at 400.7
    // leave 600 whole seconds. The first tick takes one off before it writes, so the line starts
    // at 599.
    _leftTime = time.endTime - static_cast<int64_t>(std::floor(model().now()));
    _lines[1]->setString(row.content);
    _tiers = tierTable(row.config);
    buildCards();
    setModel(&model());
    if (daily()) {
        // Listening starts before the request goes out, so even an answer given at once is heard.
        addModelEvent(ActivityModel::EVENE_DAY_RECHARGE_INFO, [this](const RechargeTierInfo& info) { onInfo(info); });
        addModelEvent(ActivityModel::EVENE_DAY_RECHARGE_AWARD, [this](int id) { onAward(id); });
        ctrls().get<ActivityCtrl>().getDailyRechargeInfo();
        // A state the model already holds is drawn now, without waiting for the answer.
        if (!model().getDailyRechargeInfo().status.empty()) onInfo(model().getDailyRechargeInfo());
    } else {
        addModelEvent(ActivityModel::EVENE_ROUND_RECHARGE_INFO, [this](const RechargeTierInfo& info) { onInfo(info); });
        addModelEvent(ActivityModel::EVENE_ROUND_RECHARGE_AWARD, [this](int id) { onAward(id); });
        ctrls().get<ActivityCtrl>().getRoundRechargeInfo();
        if (!model().getRoundRechargeInfo().status.empty()) onInfo(model().getRoundRechargeInfo());
    }
}

// Replaces all cards with one per tier. The tag keeps the tier id, by which onInfo, onAward and
// the claim button find their tier again.
void ActivityRechargeContent::buildCards() {
    _cards->removeAllItems();
    for (const RechargeTier& tier : _tiers) {
        Node& card = _cards->pushBackDefaultItem();
        card.setName(fmt::format("pnlCard{}", tier.id));
        card.setTag(tier.id);
        auto* title = &needChild<Text>(card, "txtTitle");
        auto* icon = &needChild<ImageView>(card, "imgIcon");
        auto* award = &needChild<Text>(card, "txtAward");
        needChild<Button>(card, "btnReceive");
        title->setText(fmt::sprintf(_T("RECHARGE_ACTIVITY_TITLE"), tier.recharge));
        icon->setImage(resPath::getIcon(tier.icon + ".png"));
        std::string goods;
        // Without a goods id, or with one the material table lacks, the amount stands alone.
        if (tier.award.goodsId)
            if (const Material* row = _C<Material>().find(*tier.award.goodsId)) goods = row->name;
        award->setText(fmt::format("{}{}", tier.award.amount, goods));
        // Until the tiers' state is known, a card offers recharging and no claim.
        setCard(card, ActivityConst::Status::NOT_RECEIVE);
    }
    _cards->jumpToTop();
}

// May be called again on the same card at each change of state, so it sets every property both
// ways and replaces the click handler.
void ActivityRechargeContent::setCard(Node& card, int status) {
    auto* receive = &needChild<Button>(card, "btnReceive");
    auto* text = &needChild<Text>(*receive, "txtStatus");
    Node* background = &needChild(*receive, "imgBtnBg");
    const int id = card.tag();
    // The tint has to reach the card's parts as well; white takes the dimming off again.
    card.setCascadeColor(true);
    card.setColor(status == HAVE_RECEIVE ? DIMMED : colors::white);
    receive->setTouchEnabled(status != HAVE_RECEIVE);
    background->setVisible(status != HAVE_RECEIVE && status != CAN_RECEIVE);
    if (status == HAVE_RECEIVE) {
        text->setText(_T("RECHARGE_ACTIVITY_HAVE_RECEIVE"));
        receive->onClick(nullptr);
    } else if (status == CAN_RECEIVE) {
        text->setText(_T("RECHARGE_ACTIVITY_CAN_RECEIVE"));
        receive->onClick([this, id] { claim(id); });
    } else {
        text->setText(_T("FIGHT_ICON_RECHARGE"));
        receive->onClick([this] { recharge(); });
    }
}

void ActivityRechargeContent::onInfo(const RechargeTierInfo& info) {
    _lines[2]->setString(fmt::sprintf(_row->progress, info.price));
    for (Node* card : _cards->items()) {
        // Tier ids count from 1 and the status list from 0, so card 3 reads entry 2. A list
        // shorter than the tiers leaves the remaining cards not received.
        const auto index = static_cast<size_t>(card->tag() - 1);
        setCard(*card, index < info.status.size() ? info.status[index] : ActivityConst::Status::NOT_RECEIVE);
    }
}

// Shows what the claim brought, a gun or an amount of goods, then marks the card as received
// without asking for the whole state again. If goodsAward yields no item, no award is shown but
// the card still changes.
void ActivityRechargeContent::onAward(int id) {
    for (const RechargeTier& tier : _tiers) {
        if (tier.id != id) continue;
        if (tier.award.isGun()) {
            viewMgr().showAwards({.gunId = tier.award.gunId, .name = tier.award.name});
        } else if (auto item = goodsAward(*tier.award.goodsId, tier.award.amount)) {
            viewMgr().showAwards({.awards = {*std::move(item)}});
        }
    }
    for (Node* card : _cards->items())
        if (card->tag() == id) setCard(*card, HAVE_RECEIVE);
}

// The card stays as it is until onAward brings the answer. The time is checked at the click
// because the buttons keep their handlers after the countdown has run out.
void ActivityRechargeContent::claim(int id) {
    if (_leftTime <= 0) return viewMgr().showTip({.text = _T("RECHARGE_ACTIVITY_EXPIRED_2")});
    if (daily())
        ctrls().get<ActivityCtrl>().getDailyRechargeAward(id);
    else
        ctrls().get<ActivityCtrl>().getRoundRechargeAward(id);
}

void ActivityRechargeContent::recharge() {
    if (_leftTime <= 0) return viewMgr().showTip({.text = _T("RECHARGE_ACTIVITY_EXPIRED_2")});
    // Recharging belongs to the shop, which this window does not open.
    viewMgr().close(RECHARGE_ACTIVITY);
}

void ActivityRechargeContent::tick() {
    // The timer starts in onCreate, so it may tick before initContent has given the page a row.
    if (!_row) return;
    const int64_t t = --_leftTime;
    if (t > 0) {
        // Each remainder drops the larger units: 93784 seconds become 1 day, 2 hours, 3 minutes
        // and 4 seconds. The result then goes into the row's own time text.
        const std::string left =
            fmt::sprintf(_T("RECHARGE_ACTIVITY_TITLE_LEFT"), t / 86400, t % 86400 / 3600, t % 3600 / 60, t % 60);
        _lines[0]->setString(fmt::sprintf(_row->time, left));
    } else {
        _lines[0]->setString(_T("RECHARGE_ACTIVITY_EXPIRED_1"));
    }
}

void ActivityRechargeContent::onExit() {
    if (_timer) engine().scheduler().cancel(_timer);
    // Zero stands for no timer, so a repeated exit cancels nothing.
    _timer = 0;
    ViewBase::onExit();
}

}  // namespace ondavel
