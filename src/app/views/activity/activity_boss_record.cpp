/*
 * Shows two kinds of kill record in one list with one row of headings. Choosing a tab asks the
 * boss controller for its records and renames the headings; the rows come later, through model
 * events, one handler for each kind. Both handlers clear the list, refill it from the default item
 * and jump to the top. The two kinds order their columns differently, so headings and handlers
 * must be changed together.
 */
#include "app/views/activity/activity_boss_record.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/boss_ctrl.h"
#include "app/utils/local_time.h"
#include "app/views/component/tab_strip.h"
#include "config/prize.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace ondavel {
namespace {

constexpr Color4 WHITE{255, 255, 255, 255};
constexpr Color4 DOING_COLOR{255, 60, 50, 255};
constexpr Color4 FINISHED_COLOR{255, 222, 40, 255};

BossCtrl& boss() {
    return ctrls().get<BossCtrl>();
}

// Year-month-day in the device's time zone.
std::string dateOf(int64_t time) {
    const LocalTime local = localTime(static_cast<double>(time), engine().clock().utcOffsetSeconds());
    return fmt::format("{}-{:02}-{:02}", local.year, local.month, local.day);
}

// An unknown prize id is logged and gives an empty name, so the row still appears with its other
// columns.
std::string prizeName(int prizeId) {
    if (const Prize* prize = _C<Prize>().find(prizeId)) return prize->name;
    logWarning("boss record: no prize row {}", prizeId);
    return {};
}

// Columns count from 1, matching the layout's names: k = 2 finds "txtContent2".
Text& column(Node& row, int k) {
    return ViewBase::needChild<Text>(row, fmt::format("txtContent{}", k));
}

}  // namespace

ActivityBossRecord::ActivityBossRecord() : PopupView({.size = SIZE, .title = _T("ACTIVITY_RECORD")}, UI_FILE) {}

ActivityBossRecord::~ActivityBossRecord() = default;

void ActivityBossRecord::onCreate() {
    PopupView::onCreate();
    auto& tab1 = needUIChild<Widget>("tabItem1");
    auto& tab2 = needUIChild<Widget>("tabItem2");
    _list = &needUIChild<ListView>("listRecord");
    // The result is dropped; the lookup only requires the panel that setHeadings writes to.
    needUIChild("pnlItemTitle");
    needChild<Text>(tab1, "txtTab").setText(_T("ACTIVITY_BOSS_ALL_RECORD"));
    needChild<Text>(tab2, "txtTab").setText(_T("ACTIVITY_BOSS_MY_RECORD"));
    _tabs = std::make_unique<TabStrip>([this](size_t index) { chooseTab(index); });
    _tabs->add(tab1);
    _tabs->add(tab2);
    _tabs->setCurrent(ALL);

    BossModel& model = boss().getModel();
    addModelEvent(model, BossModel::EVENT_KILL_INFO,
                  [this](const std::vector<BossKillRecord>& records) { onKillInfo(records); });
    addModelEvent(model, BossModel::EVENT_MY_KILL_INFO,
                  [this](const std::vector<MyBossKillRecord>& records) { onMyKillInfo(records); });
    // Asked for once both handlers are registered, so even an answer given at once would reach the
    // list.
    boss().getKillInfo();
}

std::optional<size_t> ActivityBossRecord::currentTab() const {
    return _tabs->current();
}

void ActivityBossRecord::selectTab(size_t tab) {
    _tabs->select(tab);
}

// Any index other than ALL is treated as the player's own tab. The rows stay as they are until the
// answer arrives.
void ActivityBossRecord::chooseTab(size_t tab) {
    if (tab == ALL) {
        boss().getKillInfo();
        setHeadings("ACTIVITY_BOSS_TITLE_2", "ACTIVITY_BOSS_TITLE_4", "ACTIVITY_BOSS_TITLE_1");
    } else {
        boss().getMyKillInfo();
        setHeadings("ACTIVITY_BOSS_TITLE_1", "ACTIVITY_BOSS_TITLE_2", "ACTIVITY_BOSS_TITLE_3");
    }
}

void ActivityBossRecord::setHeadings(const char* first, const char* second, const char* third) {
    const char* keys[] = {first, second, third};
    Node& headings = needUIChild("pnlItemTitle");
    // The layout's titles count from 1 and the array from 0, so "txtTitle1" takes keys[0].
    for (int k = 1; k <= 3; ++k) needChild<Text>(headings, fmt::format("txtTitle{}", k)).setText(_T(keys[k - 1]));
}

// The new row is shown explicitly, so a hidden default item can still serve as the template.
Node& ActivityBossRecord::addRow() {
    Node& row = _list->pushBackDefaultItem();
    row.setVisible(true);
    return row;
}

void ActivityBossRecord::onKillInfo(const std::vector<BossKillRecord>& records) {
    _list->removeAllItems();
    for (const BossKillRecord& record : records) {
        Node& row = addRow();
        column(row, 1).setText(dateOf(record.time));
        column(row, 2).setText(record.nickname);
        column(row, 3).setText(prizeName(record.prizeId));
        // The colour is set here too because the player's own records tint this same column by
        // state.
        column(row, 3).setTextColor(WHITE);
    }
    _list->jumpToTop();
}

void ActivityBossRecord::onMyKillInfo(const std::vector<MyBossKillRecord>& records) {
    _list->removeAllItems();
    for (const MyBossKillRecord& record : records) {
        Node& row = addRow();
        column(row, 1).setText(prizeName(record.prizeId));
        column(row, 2).setText(dateOf(record.time));
        Text& state = column(row, 3);
        if (record.state == MyBossKillRecord::State::DOING) {
            state.setText(_T("ACTIVITY_BOSS_KILL_STATE_1"));
            state.setTextColor(DOING_COLOR);
        } else if (record.state == MyBossKillRecord::State::FINISHED) {
            state.setText(_T("ACTIVITY_BOSS_KILL_STATE_2"));
            state.setTextColor(FINISHED_COLOR);
        } else {
            // A state that is neither of the two blanks the label, so no text from the default
            // item shows through.
            state.setText("");
        }
    }
    _list->jumpToTop();
}

}  // namespace ondavel
