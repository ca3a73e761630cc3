#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/views/lottery/lottery_view_name.h"
#include "app/views/view_base.h"
#include "engine/core/scheduler.h"

namespace ondavel {

class Button;
class CheckBox;
class ListView;
class LotteryLight;
class Text;
struct LotteryRecords;
struct LotteryResult;
struct WinRecord;

// The treasure-hunt board. The server draws every hunt and charges for it; the board shows the pool's total at once
// and reveals the drawn cells with its light, then lists the new wins of the player's own and shows the award popup.
// While the light runs the hunt buttons and the touch that closes the board are locked; the tabs, the ranking, the
// own prizes and the rules stay usable. The two tabs show the latest wins of everyone and of the player, always the
// same ten newest as the model, and every name in them is shown as written, never as markup.
class LotteryView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/lottery_view.csb";
    static constexpr int CELLS = 14;
    static constexpr double BASE_TIME = 6;
    static constexpr int LAPS = 4;
    static constexpr float ICON_SIZE = 65;
    static constexpr float NAME_FONT_SIZE = 14;
    static constexpr float NAME_WIDTH = 92;
    static constexpr float RECORD_FONT_SIZE = 20;
    static constexpr float RECORD_WIDTH = 260;
    static constexpr float NEW_RECORD_WIDTH = 265;
    static constexpr double TICK = 1;
    enum Tab : int { ALL = 1, MINE = 2 };

    explicit LotteryView(LotteryViewParams params = {});
    ~LotteryView() override;
    void onCreate() override;

    Tab currentTab() const { return _current; }
    // Chooses `tab` as a touch on it does.
    void selectTab(Tab tab) { chooseTab(tab); }
    bool running() const;
    const LotteryLight& light() const { return *_light; }

protected:
    void onExit() override;

private:
    void fillCells();
    void setTexts();
    void chooseTab(Tab tab);
    void rebuildRecords();
    void addRecords(const LotteryRecords& records);
    void onLotterySuc(const LotteryResult& result);
    void finishRun(const std::vector<int>& cells, const std::function<void()>& done);
    void lock(bool locked);
    void showTime();
    void showCards();
    void closeByTouch();

    std::unique_ptr<LotteryLight> _light;
    Tab _current = ALL;
    bool _locked = false;
    // Own wins of the run under way, first in the model's list and not yet shown.
    size_t _pendingOwn = 0;
    CheckBox* _chkAll = nullptr;
    CheckBox* _chkMine = nullptr;
    ListView* _records = nullptr;
    Button* _open1 = nullptr;
    Button* _open2 = nullptr;
    Text* _awardGold = nullptr;
    Text* _cardNum = nullptr;
    Text* _leftTime = nullptr;
    TimerId _tick = 0;
};

}  // namespace ondavel
