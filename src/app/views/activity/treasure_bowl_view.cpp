/*
 * Builds the treasure bowl's window and keeps its counts in step with the activity model. onCreate
 * checks the controls, fills in what the config tables give, puts up zero counts and then asks for
 * the record. The answer reaches showInfo through the model's event, not through the call that
 * asked, so the counts are redrawn in one place.
 */
#include "app/views/activity/treasure_bowl_view.h"

#include <algorithm>

#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/utils/res_path.h"
#include "config/activity_config.h"
#include "config/rule_config.h"
#include "config/shop_gun.h"
#include "config/treasure_config.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

ActivityModel& model() {
    return ctrls().get<ActivityCtrl>().getModel();
}

// A centred label on a line of `panel`, `y` up from its bottom.
HTMLLabel& addLine(Node& panel, float fontSize, float y) {
    auto& label = panel.add<HTMLLabel>(HTMLLabelParams{.fontSize = fontSize});
    // The anchor is the label's middle, so `y` is the height of the text's centre: 0.88 of a panel
    // 200 high puts it at 176, whatever the font size.
    label.setAnchor({0.5F, 0.5F});
    label.setPosition(panel.size().width / 2, y);
    return label;
}

}  // namespace

TreasureBowlView::TreasureBowlView(BowlViewParams /*params*/) : ViewBase(UI_FILE) {}

void TreasureBowlView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    mask().onClick([this] { viewMgr().close(*this); });
    _num = getUIChild<Text>("txtNum");
    auto* start = getUIChild<Button>("btnStart");
    Node* center = getUIChild("pnlCenter");
    // showRule and showAward fetch vwRule and imgAward again and use them at once, relying on this
    // check having passed.
    require(_num && start && center && getUIChild<ScrollView>("vwRule") && getUIChild<ImageView>("imgAward"),
            "TreasureBowlView: the layout lacks a control of the treasure bowl");

    showRule();
    showAward();
    const float height = center->size().height;
    // With no time window in the model the dates stay empty, and the line is still drawn.
    const ActivityTimeInfo* window = model().getTimeInfoById(ActivityConst::ActivityIds::BOWL);
    const std::string dates = window ? model().formatYNTime(window->sTime, window->eTime) : std::string();
    addLine(*center, TIME_FONT_SIZE, height * 0.12F).setString(fmt::sprintf(_T("BOWL_ACTIVITY_TIME"), dates));
    // Until the record comes the counts show 0, never their placeholders.
    _leftTimes = &addLine(*center, TIMES_FONT_SIZE, height * 0.88F);
    _leftTimes->setString(fmt::sprintf(_T("BOWL_LEFT_TIMES"), 0));
    _next = &addLine(*center, HINT_FONT_SIZE, height * 0.64F);
    _next->setString(fmt::sprintf(_T("BOWL_NEXT_TIMES_TIP"), 0));
    _minAward = &addLine(*center, MIN_FONT_SIZE, height * 0.38F);
    _minAward->setString(fmt::sprintf(_T("BOWL_MIN_AWARD"), 0));
    _num->setText("0");
    if (auto* caption = dynamic_cast<Text*>(seekChild(start, "txtBtn"))) caption->setText(_T("BOWL_TEXT"));
    start->onClick([] { ctrls().get<ActivityCtrl>().joinBowl(); });

    // The listener is in place before the request goes out, so no answer can come ahead of it.
    setModel(&model());
    addModelEvent(ActivityModel::EVENT_GET_BOWL_INFO, [this](const BowlInfo& info) { showInfo(info); });
    ctrls().get<ActivityCtrl>().getBowlInfo();
}

void TreasureBowlView::showRule() {
    auto& area = *getUIChild<ScrollView>("vwRule");
    const RuleConfig* row = _C<RuleConfig>().find(RULE_KEY);
    auto& label = area.inner().add<HTMLLabel>(HTMLLabelParams{.textWidth = RULE_WIDTH, .fontSize = RULE_FONT_SIZE});
    label.setString(row ? row->content : std::string());
    // The inner area is never lower than the visible one, so a short text still starts at the top.
    // With an area 300 high, a text of 450 gives an inner height of 450 and scrolls; a text of 120
    // keeps 300, and its top sits at 300.
    const float height = std::max(area.size().height, label.size().height);
    area.setInnerSize({area.size().width, height});
    label.setAnchor({0, 1});
    label.setPosition((area.size().width - RULE_WIDTH) / 2, height);
    area.jumpToTop();
}

void TreasureBowlView::showAward() {
    auto& image = *getUIChild<ImageView>("imgAward");
    const ActivityConfig* row = _C<ActivityConfig>().find(ActivityConst::ActivityIds::BOWL);
    // A missing row, award or cannon id all end as 0, which goes through the same lookup and
    // warning as an unknown id.
    const int gunId = row && row->params.award && row->params.award->gunId ? *row->params.award->gunId : 0;
    if (const ShopGun* gun = _C<ShopGun>().find(gunId))
        image.setImage(resPath::getIcon(gun->icon + ".png"));
    else
        logWarning("the treasure bowl's cannon {} has no row in the cannon table", gunId);
}

// The least award is that of the draw to come: after 3 draws, row 4 is read. When no row follows,
// the line is hidden, so its old text doesn't show. A needCharge of 0 hides the recharge hint in
// the same way.
void TreasureBowlView::showInfo(const BowlInfo& info) {
    _leftTimes->setString(fmt::sprintf(_T("BOWL_LEFT_TIMES"), info.leftTimes));
    _next->setString(fmt::sprintf(_T("BOWL_NEXT_TIMES_TIP"), info.needCharge));
    _next->setVisible(info.needCharge > 0);
    _num->setText(std::to_string(info.leftGold));
    const TreasureConfig* next = _C<TreasureConfig>().find(info.joinTimes + 1);
    if (next) _minAward->setString(fmt::sprintf(_T("BOWL_MIN_AWARD"), next->min));
    _minAward->setVisible(next && next->min > 0);
}

}  // namespace ondavel
