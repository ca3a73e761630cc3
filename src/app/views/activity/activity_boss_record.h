#pragma once

#include <memory>
#include <vector>

#include "app/models/boss/boss_kill_info.h"
#include "app/views/activity/activity_boss_record_name.h"
#include "app/views/component/popup_view.h"

namespace ondavel {

class ListView;
class TabStrip;

// The boss kill records under two tabs, everyone's and the player's own. Whichever list the boss controller hands
// on fills the one record list, whatever tab is current, so a late answer for the other tab replaces the rows.
class ActivityBossRecord : public PopupView {
public:
    static constexpr const char* UI_FILE = "ui/activity_boss_record.csb";
    static constexpr Size SIZE{780, 430};
    enum Tab : size_t { ALL = 0, MINE = 1 };

    ActivityBossRecord();
    ~ActivityBossRecord() override;
    void onCreate() override;

    std::optional<size_t> currentTab() const;
    // Chooses `tab` as a touch on it does.
    void selectTab(size_t tab);

private:
    void chooseTab(size_t tab);
    void onKillInfo(const std::vector<BossKillRecord>& records);
    void onMyKillInfo(const std::vector<MyBossKillRecord>& records);
    Node& addRow();
    void setHeadings(const char* first, const char* second, const char* third);

    std::unique_ptr<TabStrip> _tabs;
    ListView* _list = nullptr;
};

}  // namespace ondavel
