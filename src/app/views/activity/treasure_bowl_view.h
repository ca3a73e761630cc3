#pragma once

#include "app/views/activity/bowl_view_name.h"
#include "app/views/view_base.h"

namespace ondavel {

class HTMLLabel;
class Text;
struct BowlInfo;

// The treasure bowl. The draw button asks the server for a draw without counting the draws left; the server refuses
// one too many. Every record and won draw redraws the counts: the draws left, the recharge to the next draw, the gold
// left and the least the next draw pays. A touch outside the window closes it.
class TreasureBowlView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/treasure_bowl_view.csb";
    static constexpr float RULE_FONT_SIZE = 20;
    static constexpr float RULE_WIDTH = 200;
    static constexpr float TIME_FONT_SIZE = 20;
    static constexpr float TIMES_FONT_SIZE = 22;
    static constexpr float HINT_FONT_SIZE = 18;
    static constexpr float MIN_FONT_SIZE = 22;
    static constexpr const char* RULE_KEY = "treasure_1";

    explicit TreasureBowlView(BowlViewParams params = {});
    void onCreate() override;

private:
    void showRule();
    void showAward();
    void showInfo(const BowlInfo& info);

    Text* _num = nullptr;
    HTMLLabel* _leftTimes = nullptr;
    HTMLLabel* _next = nullptr;
    HTMLLabel* _minAward = nullptr;
};

}  // namespace ondavel
