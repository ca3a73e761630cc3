/*
 * Builds the prize board once in onCreate, then redraws it from the shared BlessModel whenever
 * that model reports news or the player picks another cell. Presses go out through BlessCtrl and
 * change nothing on screen themselves; the answers return as model events that end in redraw().
 * The 1-based prize id in _current ties the lit ring, the meter, the button label and the request
 * together.
 */
#include "app/views/bless/blessing_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/bless_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/views/bless/bless_awards_view_name.h"
#include "app/views/component/rule_view_name.h"
#include "config/bless_config.h"
#include "config/rule_config.h"
#include "engine/action/actions.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

constexpr const char* RULE_KEY = "bless_1";
// Luck units in one percent. The double divisor keeps a fraction that integer division would drop.
constexpr double LUCK_PER_PERCENT = BlessModel::FULL_LUCK / 100.0;

BlessModel& model() {
    return ctrls().get<BlessCtrl>().getModel();
}

// Fits the longer side to ICON_SIZE, in both directions: at 65, a 130 by 100 picture gets scale
// 0.5 and a 50 by 40 one gets 1.3. The scale returns to 1 first because the widget is reused for
// other prizes, and a picture without a size sets none of its own.
void showIcon(ImageView& image, const std::string& icon) {
    image.setScale(1);
    image.setImage("icon/" + icon + ".png");
    const Size natural = image.size();
    const float longer = std::max(natural.width, natural.height);
    if (longer > 0) image.setScale(BlessingView::ICON_SIZE / longer);
}

// A long name is drawn smaller rather than over its neighbours.
void showName(Text& text, const std::string& name, float width) {
    // Undoes the shrink of an earlier name, since a name that fits sets no scale. With a width of
    // 84, a text 120 wide ends at 0.7.
    text.setScale(1);
    text.setText(name);
    const float natural = text.size().width;
    if (natural > width) text.setScale(width / natural);
}

}  // namespace

BlessingView::BlessingView(BlessingViewParams /*params*/) : ViewBase(UI_FILE) {}

// Four fixed decimals guarantee a point in the text, so stripping zeros stops there at the latest
// and cannot eat into the whole number: "100.0000" becomes "100." and then "100", "12.5000"
// becomes "12.5", and zero ends as "0%".
std::string BlessingView::formatLuck(int32_t luck) {
    const int32_t shown = std::min(luck, BlessModel::FULL_LUCK);
    std::string text = fmt::format("{:.4f}", shown / LUCK_PER_PERCENT);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text + "%";
}

// The child pointers come first because redraw() and showCards() use them unchecked. The cells
// must also be filled before the first ring is lit further down.
void BlessingView::onCreate() {
    updateLayoutSize();
    _luck = &needUIChild<Text>("txtLuckyValue");
    _cards = &needUIChild<Text>("txtMyCard");
    _meter = &needUIChild<ProgressBar>("barLuck");
    auto& shown = needUIChild<Widget>("pnlBlessingItem");
    _shownIcon = &needChild<ImageView>(shown, "imgIcon");
    _shownName = &needChild<Text>(shown, "txtName");
    auto& bless = needUIChild<Button>("btnBlessing");
    _buttonName = &needChild<Text>(bless, "txtName");
    auto& myAward = needUIChild<Button>("btnMyAward");

    fillCells();
    setTexts();
    if (auto* rays = findChild<Node>(getUINode(), "imgRays")) rays->runAction(forever(rotateBy(RAYS_TURN, 360)));

    bless.onClick([this] { pressBless(); });
    myAward.onClick([] { viewMgr().show(BLESSING_AWARDS); });
    needUIChild<Button>("btnRule").onClick([] {
        const RuleConfig* row = _C<RuleConfig>().find(RULE_KEY);
        // Without a rule row the window still opens, with default parameters.
        viewMgr().show(RULE_VIEW, row ? RuleViewParams{.title = row->name, .content = row->content} : RuleViewParams{});
    });
    needUIChild<Button>("btnClose").onClick([this] { viewMgr().close(*this); });

    // The server's card push may come after the answer that redraws: the count follows the push itself.
    RoleModel& role = ctrls().get<RoleCtrl>().getModel();
    addModelEvent(role, RoleModel::EVENT_UPDATE_TREASURE, [this] { showCards(); });
    BlessModel& bm = model();
    setModel(&bm);
    addModelEvent(BlessModel::EVENT_GET_INFO, [this] { redraw(); });
    addModelEvent(BlessModel::EVENT_BLEES_SUC, [this](const BlessResult& result) { onBlessed(result); });
    // Prize ids start at 1 and the vector at 0, hence the shift.
    _cells[static_cast<size_t>(_current - 1)].select->setVisible(true);
    // Draws what the model holds already; the answer to the request below redraws it. The request
    // goes last so that its listener is in place.
    redraw();
    ctrls().get<BlessCtrl>().getInfo();
}

// Cells are pushed in id order, so _cells[id - 1] belongs to prize id; select() and onCreate()
// rely on that. Each ring gets its endless breathing once here, and later only its visibility
// changes.
void BlessingView::fillCells() {
    const auto table = _C<BlessConfig>();
    _cells.clear();
    for (int id = 1; id <= PRIZES; ++id) {
        auto& cell = needUIChild<Widget>(fmt::format("pnlItem_{}", id));
        Cell parts{.select = &needChild<Widget>(cell, "imgSelect")};
        parts.select->setVisible(false);
        parts.select->runAction(forever(sequence(fadeTo(RING_BREATH, RING_DIM), fadeTo(RING_BREATH, RING_FULL))));
        const BlessConfig* row = table.find(id);
        // A board prize must have a config row, as its icon and name are read from the row
        // straight after.
        require(row != nullptr, fmt::format("bless_config: the board's prize {} has no row", id));
        showIcon(needChild<ImageView>(cell, "imgIcon"), row->icon);
        showName(needChild<Text>(cell, "txtName"), row->content, NAME_WIDTH);
        cell.setTouchEnabled(true);
        cell.onClick([this, id] { select(id); });
        _cells.push_back(parts);
    }
}

void BlessingView::setTexts() {
    needChild<Text>(needUIChild<Widget>("pnlIrems"), "txtTitle").setText(_T("BLESS_TITLE"));
    needChild<Text>(needUIChild<Button>("btnMyAward"), "txtName").setText(_T("BLESS_MY_AWARD"));
    const std::pair<const char*, const char*> fixed[] = {
        {"txtText1", "BLESS_LUCK"}, {"txtText2", "LOTTERY_CARD_TITLE"}, {"txtText3", "BLESS_TITME"}};
    for (const auto& [name, key] : fixed) needUIChild<Text>(name).setText(_T(key));
    auto& consume = needUIChild<Widget>("pnlConsume");
    needChild<Text>(consume, "txtNum").setText(std::to_string(COST));
    needChild<ImageView>(consume, "imgIcon").setImage(fmt::format("icon/{}.png", COST_ICON));
    const ActivityModel& activity = ctrls().get<ActivityCtrl>().getModel();
    const ActivityTimeInfo* window = activity.getTimeInfoById(ActivityConst::ActivityIds::BLESSING);
    // No time window for the activity leaves the line empty.
    needUIChild<Text>("txtTime").setText(window ? activity.formatYNTime(window->sTime, window->eTime) : "");
}

// The range check keeps id - 1 inside _cells. The old ring is hidden before _current changes,
// because _current is the only record of which ring is lit.
void BlessingView::select(int id) {
    if (id == _current || id < 1 || id > PRIZES) return;
    _cells[static_cast<size_t>(_current - 1)].select->setVisible(false);
    _current = id;
    _cells[static_cast<size_t>(id - 1)].select->setVisible(true);
    redraw();
}

// The meter and the text cap the luck at full, while the button label compares the raw value, so
// luck above full still offers the claim. pressBless() uses the same comparison, which keeps the
// label and the request in step.
void BlessingView::redraw() {
    const int32_t luck = model().luckOf(_current);
    _luck->setText(formatLuck(luck));
    _meter->setPercent(static_cast<float>(std::min(luck, BlessModel::FULL_LUCK) / LUCK_PER_PERCENT));
    showCards();
    _buttonName->setText(_T(luck >= BlessModel::FULL_LUCK ? "ACTIVITY_GET_LABEL" : "BLESS"));
    if (const BlessConfig* row = _C<BlessConfig>().find(_current)) {
        showIcon(*_shownIcon, row->icon);
        // The chosen prize's name may take two icon widths, 130, against 84 in a cell.
        showName(*_shownName, row->content, ICON_SIZE * 2);
    }
}

void BlessingView::showCards() {
    _cards->setText(std::to_string(ctrls().get<RoleCtrl>().getModel().getTreasure()));
}

// Decides from the model's luck at the moment of the press, not from the label drawn earlier.
// Before the luck has arrived the press is dropped silently.
void BlessingView::pressBless() {
    BlessModel& bm = model();
    if (!bm.hasInfo()) return;
    if (bm.luckOf(_current) >= BlessModel::FULL_LUCK)
        ctrls().get<BlessCtrl>().getAward(_current);
    else
        ctrls().get<BlessCtrl>().bless(_current);
}

// One answer can pay the gift, the prize, both or nothing, and both share one popup. A luckValue
// of 0 counts as the prize having been paid. The row is looked up by result.id, not _current,
// since the player may have chosen another cell while the answer was on its way.
void BlessingView::onBlessed(const BlessResult& result) {
    ShowAwardsParams awards;
    if (result.isBless) awards.awards.push_back({.icon = GIFT_ICON, .name = GIFT_NAME});
    if (result.luckValue == 0) {
        if (const BlessConfig* row = _C<BlessConfig>().find(result.id))
            awards.awards.push_back({.icon = row->icon, .name = row->content});
        else
            logWarning("bless: prize {} is not on the board", result.id);
    }
    // An answer that paid nothing opens no popup but still redraws the luck.
    if (!awards.awards.empty()) viewMgr().showAwards(std::move(awards));
    redraw();
}

}  // namespace ondavel
