#pragma once

#include <memory>
#include <string>

#include "app/views/view_base.h"
#include "config/activity_config.h"

namespace ondavel {

class Button;
class HTMLLabel;
class RunningLightBoard;
class Text;
struct RollInfo;

// The activity centre's page of the recharge wheel: twelve cells on a ring over which the running light shows the
// server's roll. It draws the roll state the model holds and every later record, and sends no request of its own;
// the centre lists it only when its activity row has a tab. A roll without rolls left asks the player to recharge.
class ActivityRechargeDisk : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/activity_recharge_disk.csb";
    static constexpr int CELLS = 12;
    // A race to cell s lasts BASE_TIME + s / 12 seconds over five laps and s steps.
    static constexpr double BASE_TIME = 5;
    static constexpr int LAPS = 5;
    static constexpr float HINT_FONT_SIZE = 18;
    static constexpr float RULE_FONT_SIZE = 22;
    static constexpr float RULE_WIDTH = 500;
    static constexpr float ALERT_WIDTH = 300;
    static constexpr float ALERT_HEIGHT = 200;
    static constexpr const char* ALERT_NAME = "RECHARGE_PAGE_ALERT";

    explicit ActivityRechargeDisk(ActivityConfig row);
    ~ActivityRechargeDisk() override;
    void onCreate() override;

    bool running() const;
    const RunningLightBoard& board() const { return *_board; }

protected:
    void onExit() override;

private:
    std::string ruleText() const;
    void buildCells();
    void showRollInfo(const RollInfo& info);
    void endTest(const RollInfo& info);
    void rollOne();
    void onRolled(int id);
    void raceEnded(int id);
    void releasePushes();

    ActivityConfig _row;
    RunningLightBoard* _board = nullptr;
    Node* _ring = nullptr;
    Button* _roll = nullptr;
    Button* _add = nullptr;
    Text* _times = nullptr;
    Text* _timesTitle = nullptr;
    Text* _over = nullptr;
    HTMLLabel* _hint = nullptr;
    bool _racing = false;
};

}  // namespace ondavel
