#pragma once

#include <cstdint>
#include <optional>

#include "app/models/activity/recharge_tier_info.h"
#include "app/views/view_base.h"
#include "config/recharge_activity_config.h"
#include "config/recharge_tier.h"
#include "engine/core/scheduler.h"

namespace ondavel {

class HTMLLabel;
class ListView;

// The tier page of one recharge activity: its countdown, description and progress at the top and a card per tier
// below, each claimable once its tier is reached. The countdown takes a second off every tick of its own timer,
// which stops when the page leaves the stage; once it is out, claims and recharges only say so.
class ActivityRechargeContent : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/recharge_activity_content.csb";
    static constexpr float FONT_SIZE = 18;
    static constexpr float TEXT_WIDTH = 500;
    static constexpr double TICK = 1;

    ActivityRechargeContent();
    void onCreate() override;
    // Fills the page for `row`, asks for its tiers and listens to its answers.
    void initContent(const RechargeActivityConfig& row);

    int64_t leftTime() const { return _leftTime; }
    HTMLLabel& countdown() const { return *_lines[0]; }
    HTMLLabel& progress() const { return *_lines[2]; }

protected:
    void onExit() override;

private:
    bool daily() const { return _row && _row->id == 1; }
    void buildCards();
    void onInfo(const RechargeTierInfo& info);
    void onAward(int id);
    void setCard(Node& card, int status);
    void claim(int id);
    void recharge();
    void tick();

    std::optional<RechargeActivityConfig> _row;
    std::vector<RechargeTier> _tiers;
    HTMLLabel* _lines[3] = {};
    ListView* _cards = nullptr;
    int64_t _leftTime = 0;
    TimerId _timer = 0;
};

}  // namespace ondavel
