#pragma once

#include <array>

#include "app/views/seven_day/seven_day_view_name.h"
#include "app/views/view_base.h"
#include "engine/core/scheduler.h"

namespace ondavel {

class Button;
class HTMLLabel;
class SevenDayModel;
class Text;

// The seven-day event: a row of seven day buttons over the chosen day's login award and recharge award, with the
// time left for today's recharge award. The window asks for the days when it opens; when its countdown runs out,
// today's recharge award expires unless it was claimed.
class SevenDayView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/seven_login_view.csb";
    static constexpr float LABEL_FONT_SIZE = 22;
    static constexpr float LABEL_WIDTH = 140;
    static constexpr Color3 LABEL_COLOR{122, 52, 16};
    static constexpr double TICK = 1;

    SevenDayView();
    ~SevenDayView() override;
    void onCreate() override;

    // The day whose awards are shown, from 1; 0 before the days arrive.
    int selectedDay() const { return _selected; }
    // The seconds the countdown shows next.
    int64_t countdown() const { return _countdown; }
    HTMLLabel& rechargeLabel() const { return *_label; }
    // Chooses `day` as a touch on its button does: a day not reached gives the tip.
    void touchDay(int day);

private:
    SevenDayModel& model() const;
    void onInfo();
    void onTick();
    void select(int day);
    void showAwards(int day);
    void drawState();
    void drawDots();
    void getRechargeAward();

    std::array<Button*, 7> _days{};
    Node* _goods1 = nullptr;
    Node* _goods2 = nullptr;
    Button* _get1 = nullptr;
    Button* _get2 = nullptr;
    Text* _recharge = nullptr;
    Text* _leftTimeTitle = nullptr;
    Text* _leftTime = nullptr;
    HTMLLabel* _label = nullptr;
    int _selected = 0;
    bool _counting = false;
    int64_t _countdown = 0;
};

}  // namespace ondavel
