#pragma once

#include "app/views/activity/recharge_disk_view_name.h"
#include "app/views/view_base.h"

namespace ondavel {

class Button;
class HTMLLabel;
class Text;
struct RollInfo;

// The recharge wheel. It draws the rolls only once the server's record arrives; the server decides every roll, and
// the pointer, which is also the start button, turns ten times onto the won sector. The won id is in the record from
// the answer on, so the counts and the finished state show at once and the sector's marks when the pointer stops.
// During a spin its three buttons take no touches. The recharge button only closes the window.
class RechargeDiskView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/recharge_disk_view.csb";
    static constexpr int SECTORS = 12;
    static constexpr int TURNS = 10;
    static constexpr double TIME_UNIT = 0.5;
    static constexpr float HINT_FONT_SIZE = 16;
    static constexpr float HINT_WIDTH = 280;
    static constexpr float RULE_FONT_SIZE = 20;
    static constexpr float RULE_WIDTH = 330;

    explicit RechargeDiskView(RechargeDiskViewParams params = {});
    void onCreate() override;

    bool spinning() const { return _spinning; }

protected:
    void onExit() override;

private:
    void fillSectors();
    void showRule();
    void showRollInfo(const RollInfo& info);
    void endTest(const RollInfo& info);
    void showGot(int id);
    void onRolled(int id);
    void spinEnded(int id);
    void lock(bool locked);

    Button* _start = nullptr;
    Button* _recharge = nullptr;
    Button* _close = nullptr;
    Text* _times = nullptr;
    Text* _timesTitle = nullptr;
    Node* _next = nullptr;
    HTMLLabel* _hint = nullptr;
    bool _spinning = false;
};

}  // namespace ondavel
