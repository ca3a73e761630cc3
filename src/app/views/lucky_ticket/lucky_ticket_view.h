#pragma once

#include <array>
#include <cstdint>

#include "app/models/lucky_ticket/lucky_ticket_model.h"
#include "app/views/lucky_ticket/lucky_ticket_view_name.h"
#include "app/views/view_base.h"
#include "engine/core/scheduler.h"

namespace ondavel {

class Button;
class CheckBox;
class ImageView;
class ListView;
class Text;

// The number guessing's stand. Everything it shows is the server's: the round and its pool, the countdown to the draw
// (or, once drawn, to the next round), the drawn code in five balls, and the player's rounds and the past draws, each
// with its details. Betting is open until the draw; reaching 0 on the countdown sends nothing, the stand waits for the
// server's push. A touch outside the stand closes it.
class LuckyTicketView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/lucky_ticket_view.csb";
    static constexpr int DIGITS = 5;
    static constexpr double TICK = 1;
    // Half a blink of the second and fourth corner bulbs.
    static constexpr double BLINK = 0.5;
    static constexpr Color4 RIGHT_NUM_COLOR{255, 215, 0, 255};
    static constexpr const char* LIGHT_ON = "lucky_ticket/light.png";
    static constexpr const char* LIGHT_OFF = "lucky_ticket/light_off.png";

    explicit LuckyTicketView(LuckyTicketParams params = {});
    void onCreate() override;

    LuckyTicketModel::Type currentTab() const { return _tab; }
    // Chooses `tab` as a touch on it does.
    void selectTab(LuckyTicketModel::Type tab) { chooseTab(tab); }

protected:
    void onExit() override;

private:
    void setTexts();
    void chooseTab(LuckyTicketModel::Type tab);
    void refresh();
    void showRound(const LuckyTicketInfo& info);
    void restartCountdown(int32_t leftSec);
    void showLeftTime();
    void rebuildList();
    void showDetail(const LuckyRoundDetail& detail);
    void blink();

    LuckyTicketModel::Type _tab = LuckyTicketModel::SELF;
    int32_t _left = -1;
    bool _lightsOn = true;
    CheckBox* _chkMyGuess = nullptr;
    CheckBox* _chkRecords = nullptr;
    ListView* _list = nullptr;
    Button* _guess = nullptr;
    Text* _round = nullptr;
    Text* _pool = nullptr;
    Text* _leftTitle = nullptr;
    Text* _leftTime = nullptr;
    std::array<Text*, DIGITS> _digits{};
    std::array<ImageView*, DIGITS> _balls{};
    std::array<ImageView*, DIGITS> _placeholders{};
    std::array<ImageView*, 2> _blinking{};
    TimerId _tick = 0;
    TimerId _blink = 0;
};

}  // namespace ondavel
