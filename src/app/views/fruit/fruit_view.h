#pragma once

#include <array>
#include <cstddef>

#include "app/views/fruit/fruit_view_name.h"
#include "app/views/view_base.h"

namespace ondavel {

class Button;
class HTMLLabel;
class ImageView;
class Node;
class Text;
struct FruitRoll;

// The fruit slot machine. The server draws each roll and settles the balances; the machine holds the balance pushes
// from the roll to the stop of its reels, then shows a win of three alike and takes touches again. In auto mode each
// stop sends the next roll until one fails. A failed roll, or the window leaving the screen in any state, lets the
// held pushes go.
class FruitView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/fruit_view.csb";
    static constexpr int REELS = 3;
    static constexpr int ROWS = 3;
    // Column c (from 1) stands at c * 45 + (c - 1) * 48, row r at 65 + (r - 1) * 115: the results stand in row 1.
    static constexpr float COLUMN_X = 45;
    static constexpr float COLUMN_STEP = 93;
    static constexpr float ROW_Y = 65;
    static constexpr float ROW_STEP = 115;
    // The row whose fruit changes as each step starts.
    static constexpr float CHANGE_ROW_Y = ROW_Y + ROW_STEP;
    static constexpr int STEPS = 20;
    static constexpr double FIRST_STEP_TIME = 0.2;
    static constexpr double STEP_TIME = 0.1;
    static constexpr double LAST_STEP_TIME = 0.2;
    static constexpr double AUTO_DELAY = 0.5;
    static constexpr double LIGHT_BLINK = 1;
    static constexpr double RULE_FOLD_TIME = 0.2;
    static constexpr float TIMES_FONT_SIZE = 18;
    static constexpr float TIMES_WIDTH = 205;
    static constexpr int START_FRUIT = 6;

    explicit FruitView(FruitViewParams params = {});
    ~FruitView() override;
    void onCreate() override;

    // A roll is asked for or its reels turn.
    bool rolling() const { return _rolling; }
    bool autoMode() const { return _auto; }
    // The fruit that reel `column` (from 1) shows in row `row` (from 1, the pay line), as it stands now.
    int fruitAt(int column, int row) const;
    // Folds the payout list up, or opens it again, as a touch on its toggle does.
    void toggleRule();

protected:
    void onExit() override;

private:
    struct Cell {
        ImageView* image = nullptr;
        int fruit = START_FRUIT;
    };

    void fillPayouts();
    void showTimes();
    void sendRoll(bool autoMode);
    void onRoll(const FruitRoll& roll);
    void onRollFailed();
    void spin(const FruitRoll& roll);
    void spinDone();
    void lock(bool locked);
    void setFruit(Cell& cell, int fruit);
    void releasePushes();

    std::array<std::array<Cell, ROWS>, REELS> _cells{};
    std::array<int, REELS> _results{};
    Node* _reels = nullptr;
    Node* _rule = nullptr;
    Button* _btnStart = nullptr;
    Button* _btnAuto = nullptr;
    Button* _btnRule = nullptr;
    HTMLLabel* _times = nullptr;
    int _moving = 0;
    bool _rolling = false;
    bool _auto = false;
    bool _held = false;
};

}  // namespace ondavel
