#pragma once

#include "app/views/lucky_bag/lucky_bag_view_name.h"
#include "app/views/view_base.h"
#include "engine/core/scheduler.h"

namespace ondavel {

class CheckBox;
class ListView;
class Text;
class Widget;
struct LuckyBagRecords;

// The lucky-bag board. The server draws every bag and charges for the ones the player lacks; the award popup comes
// with its answer, there is no reveal. The bag count and the cost panels follow the info, every win and the server's
// count push, which comes after the answer to an opening. The two tabs show the latest wins of everyone and of the
// player, the same ten newest as the model, and every name in them is shown as written, never as markup.
class LuckyBagView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/lucky_bag_view.csb";
    static constexpr float ICON_SIZE = 65;
    static constexpr float NAME_WIDTH = 80;
    static constexpr float RECORD_FONT_SIZE = 20;
    static constexpr float RECORD_WIDTH = 214;
    static constexpr double TICK = 1;
    // The record tabs, numbered as the model's lists.
    enum Tab : int { SYS = 1, SELF = 2 };

    explicit LuckyBagView(LuckyBagViewParams params = {});
    void onCreate() override;

    Tab currentTab() const { return _current; }
    // Chooses `tab` as a touch on it does.
    void selectTab(Tab tab) { chooseTab(tab); }

protected:
    void onExit() override;

private:
    void fillAwards();
    void setTexts();
    void chooseTab(Tab tab);
    void rebuildRecords();
    void addRecords(const LuckyBagRecords& records);
    void showBags();
    void showTime();

    Tab _current = SYS;
    CheckBox* _chkAll = nullptr;
    CheckBox* _chkMine = nullptr;
    ListView* _records = nullptr;
    Text* _bagNum = nullptr;
    Text* _leftTime = nullptr;
    Widget* _cost1 = nullptr;
    Widget* _cost2 = nullptr;
    TimerId _tick = 0;
};

}  // namespace ondavel
