/*
 * Shows the player's bags, the featured prizes and the latest wins, and sends each opening to the
 * controller. What changes comes back through the model's events: a new info redraws the bags and
 * the whole list, a count redraws the bags alone, and fresh wins redraw the bags and go in above
 * the old rows. The view holds no wins of its own, so a change of tab rebuilds the list from the
 * model. A repeating timer keeps the activity's time text current until onExit cancels it.
 */
#include "app/views/lucky_bag/lucky_bag_view.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/lucky_bag_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/views/lucky_bag/lucky_bag_record_view_name.h"
#include "config/lucky_bag_config.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

LuckyBagModel& model() {
    return ctrls().get<LuckyBagCtrl>().getModel();
}

// Only the two inserted values are escaped. The translated template goes in as it is, so markup
// belongs there and not in the values.
std::unique_ptr<HTMLLabel> recordLabel(const WinRecord& record) {
    auto label = std::make_unique<HTMLLabel>(HTMLLabelParams{
        .textWidth = LuckyBagView::RECORD_WIDTH, .fontSize = LuckyBagView::RECORD_FONT_SIZE, .color = colors::white});
    // Names come from other players and prize names from outside: both are shown as written.
    label->setString(fmt::sprintf(_T("LUCKY_BAG_RECORD_LABEL"), HTMLLabel::escape(record.nickname),
                                  HTMLLabel::escape(record.goodsName)));
    return label;
}

}  // namespace

LuckyBagView::LuckyBagView(LuckyBagViewParams /*params*/) : ViewBase(UI_FILE) {}

// The widget pointers are filled first, because setTexts, showBags, showTime and rebuildRecords
// use them unchecked.
void LuckyBagView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    _chkAll = &needUIChild<CheckBox>("chkAllRecords");
    _chkMine = &needUIChild<CheckBox>("chkMyRecords");
    _records = &needUIChild<ListView>("listRecord");
    _bagNum = &needUIChild<Text>("txtBagNum");
    _leftTime = &needUIChild<Text>("txtLeftTime");
    _cost1 = &needUIChild<Widget>("pnlCost1");
    _cost2 = &needUIChild<Widget>("pnlCost2");

    fillAwards();
    setTexts();
    needUIChild<Button>("btnClose").onClick([this] { viewMgr().close(*this); });
    needUIChild<Button>("btnOpen1").onClick([] { ctrls().get<LuckyBagCtrl>().open(1); });
    needUIChild<Button>("btnOpen2").onClick([] { ctrls().get<LuckyBagCtrl>().open(10); });
    needUIChild<Button>("btnMyAwards").onClick([] { viewMgr().show(LUCKY_BAG_RECORD); });
    // The new state of the box is ignored. chooseTab sets both boxes itself, so touching the
    // chosen tab again leaves it ticked.
    _chkAll->onSelect([this](bool) { chooseTab(SYS); });
    _chkMine->onSelect([this](bool) { chooseTab(SELF); });
    _chkAll->setSelected(true);
    _chkMine->setSelected(false);

    setModel(&model());
    addModelEvent(LuckyBagModel::EVENT_GET_LUCKY_BAG_INFO, [this] {
        showBags();
        rebuildRecords();
    });
    addModelEvent(LuckyBagModel::EVENT_LUCKY_BAG_NUM, [this] { showBags(); });
    addModelEvent(LuckyBagModel::EVENT_LUCKY_BAG_RECORDS, [this](const LuckyBagRecords& records) {
        showBags();
        addRecords(records);
    });
    // Draws what the model already holds, then asks for fresh data last, once the listeners are in
    // place to receive it.
    showBags();
    rebuildRecords();
    showTime();
    _tick = engine().scheduler().every(lifetime(), TICK, [this] { showTime(); });
    ctrls().get<LuckyBagCtrl>().getInfo();
}

void LuckyBagView::fillAwards() {
    auto& list = needUIChild<ListView>("listAwards");
    list.removeAllItems();
    for (const LuckyBagConfig& row : _C<LuckyBagConfig>().rows()) {
        if (row.display != 1) continue;
        Node& item = list.pushBackDefaultItem();
        item.setVisible(true);
        auto& icon = needChild<ImageView>(item, "imgIcon");
        icon.setImage("icon/" + row.icon + ".png");
        // The scale goes back to 1 before the picture is measured, then the longer side is fitted
        // to ICON_SIZE. A picture of 130 by 100 gets 65 / 130 = 0.5 and is drawn 65 by 50; a
        // smaller one is enlarged in the same way. A size of zero keeps scale 1 and avoids the
        // division.
        icon.setScale(1);
        const Size natural = icon.size();
        const float longer = std::max(natural.width, natural.height);
        if (longer > 0) icon.setScale(ICON_SIZE / longer);
        auto& name = needChild<Text>(item, "txtName");
        name.setText(row.content);
        // A long name is drawn smaller rather than over the next prize.
        const float width = name.size().width;
        // A name 100 wide gets 80 / 100 = 0.8; one of 80 or less keeps its scale.
        if (width > NAME_WIDTH) name.setScale(NAME_WIDTH / width);
    }
}

void LuckyBagView::setTexts() {
    const std::pair<const char*, const char*> fixed[] = {{"txtBagNumTitle", "LUCKY_BAG_NUM_TITLE"},
                                                         {"txtLeftTimeTitle", "LUCKY_BAG_LEFT_TIME"},
                                                         {"txtAwards", "LUCKY_BAG_AWARDS"}};
    for (const auto& [name, key] : fixed) needUIChild<Text>(name).setText(_T(key));
    const std::pair<const char*, const char*> buttons[] = {{"btnMyAwards", "LUCKY_BAG_MY_AWARDS"},
                                                           {"btnOpen1", "LUCKY_BAG_OPEN_LABEL_1"},
                                                           {"btnOpen2", "LUCKY_BAG_OPEN_LABEL_2"}};
    for (const auto& [name, key] : buttons) needChild<Text>(needUIChild<Button>(name), "txtBtn").setText(_T(key));
    needChild<Text>(*_chkAll, "txtChk").setText(_T("LUCKY_BAG_ALL_RECORDS"));
    needChild<Text>(*_chkMine, "txtChk").setText(_T("LUCKY_BAG_MY_RECORDS"));
}

// The boxes are set even when the tab stays the same, since the touch may have changed a tick. The
// list is left alone in that case.
void LuckyBagView::chooseTab(Tab tab) {
    _chkAll->setSelected(tab == SYS);
    _chkMine->setSelected(tab == SELF);
    if (tab == _current) return;
    _current = tab;
    rebuildRecords();
}

// Rows keep the model's order, its first record at the top. Without an info the list is just
// emptied.
void LuckyBagView::rebuildRecords() {
    _records->removeAllItems();
    if (const LuckyBagInfo* info = model().getInfo())
        for (const WinRecord& record : _current == SYS ? info->sysRecords : info->selfRecords)
            _records->pushBackItem(recordLabel(record));
    _records->jumpToTop();
}

// Each record goes in at index 0, so the last one given ends on top: A, B, C are shown as C, B, A.
// Wins for the other tab are not drawn here; chooseTab reads them from the model later. This
// relies on Tab having the same numbers as the record types.
void LuckyBagView::addRecords(const LuckyBagRecords& records) {
    if (records.type == _current)
        for (const WinRecord& record : records.records) _records->insertItem(recordLabel(record), 0);
    // Trimming takes rows from the bottom, the oldest, and has to follow the inserting.
    if (records.remove)
        while (_records->itemCount() > LuckyBagModel::MAX_RECORDS) _records->removeLastItem();
    _records->jumpToTop();
}

// A cost panel shows when the bags do not cover that opening. With 3 bags the panel for one is
// hidden and the panel for ten is visible.
void LuckyBagView::showBags() {
    const int bags = model().getBagNum();
    _bagNum->setText(std::to_string(bags));
    _cost1->setVisible(bags < 1);
    _cost2->setVisible(bags < 10);
}

// The text gives the activity's start and end, not a countdown. Calling it on each tick lets the
// end text appear while the window is open. A missing activity reads as ended.
void LuckyBagView::showTime() {
    const ActivityModel& activity = ctrls().get<ActivityCtrl>().getModel();
    const ActivityTimeInfo* window = activity.getTimeInfoById(ActivityConst::ActivityIds::LUCKY_BAG);
    _leftTime->setText(window && window->leftTime > 0 ? activity.formatYNTime(window->sTime, window->eTime)
                                                      : _T("ACTIVITY_END"));
}

// Zeroing the id keeps a second call from cancelling the timer again.
void LuckyBagView::onExit() {
    ViewBase::onExit();
    if (_tick) engine().scheduler().cancel(_tick);
    _tick = 0;
}

}  // namespace ondavel
