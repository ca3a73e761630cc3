#pragma once

#include <map>
#include <memory>
#include <vector>

#include "app/views/recharge_activity/recharge_activity_name.h"
#include "app/views/view_base.h"
#include "config/recharge_activity_config.h"

namespace ondavel {

class ActivityRechargeContent;
class TabStrip;

// The recharge activities' window: a tab for each open activity of the recharge table, in id order, and the tier
// page of the chosen one, built at its first showing and then kept. With no activity open it shows neither.
class RechargeActivity : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/recharge_activity_view.csb";
    static constexpr float TAB_GAP = 6;

    RechargeActivity();
    ~RechargeActivity() override;
    void onCreate() override;

    // The rows with a tab, in their order.
    const std::vector<RechargeActivityConfig>& tabRows() const { return _rows; }
    // Chooses the tab at `index` as a touch on it does.
    void selectTab(size_t index);
    // The page of the tab at `index`, once shown.
    ActivityRechargeContent* page(size_t index) const;

private:
    void showPage(size_t index);

    std::vector<RechargeActivityConfig> _rows;
    std::unique_ptr<TabStrip> _tabs;
    std::map<size_t, ActivityRechargeContent*> _pages;
    Node* _content = nullptr;
};

}  // namespace ondavel
