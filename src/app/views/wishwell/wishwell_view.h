#pragma once

#include <array>
#include <vector>

#include "app/views/view_base.h"
#include "app/views/wishwell/wishwell_view_name.h"
#include "engine/core/scheduler.h"

namespace ondavel {

class Button;
class RunningLightBoard;
class Text;

// The wishing well. The server draws every wish from its pool and charges for it; the well reveals the drawn cells
// with its running light and then shows the award popup and asks for the pool again, so the pool's counts change only
// after a run. While the light runs the close, wish and own-prize buttons are locked; the rules stay usable. Ten
// wishes need a bound phone: without one the well offers the binding and sends nothing. The well leaves the screen
// undimmed.
class WishwellView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/wishwell_view.csb";
    static constexpr int CELLS = 18;
    static constexpr int FEATURED = 8;
    static constexpr double BASE_TIME = 6;
    static constexpr int LAPS = 4;
    static constexpr float NAME_FONT_SIZE = 18;
    static constexpr Color4 NAME_COLOR{255, 240, 115, 255};
    // A cell's name wider than this is drawn smaller rather than over its neighbours.
    static constexpr float NAME_WIDTH = 74;
    static constexpr float ICON_SIDE = 65;
    static constexpr double TICK = 1;
    static constexpr const char* BIND_ALERT = "WISHWELL_BIND_ALERT";

    explicit WishwellView(NoParams = {});
    ~WishwellView() override;
    void onCreate() override;

    bool running() const;
    const RunningLightBoard& board() const { return *_board; }
    // The row of wish_well_config that featured panel k (from 1) shows; 0 for none.
    int featuredRow(int k) const { return _featured[static_cast<size_t>(k - 1)]; }

protected:
    void onExit() override;

private:
    void fillCells();
    void fillFeatured();
    void setTexts();
    void wishTen();
    void onWishSuc(const std::vector<int>& cells);
    void showInfo();
    void showTime();
    void showCards();

    RunningLightBoard* _board = nullptr;
    std::array<int, FEATURED> _featured{};
    Button* _close = nullptr;
    Button* _open1 = nullptr;
    Button* _open2 = nullptr;
    Button* _myAwards = nullptr;
    Text* _leftAwards = nullptr;
    Text* _myCard = nullptr;
    Text* _time = nullptr;
    TimerId _tick = 0;
};

}  // namespace ondavel
