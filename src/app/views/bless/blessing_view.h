#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/bless/blessing_view_name.h"
#include "app/views/view_base.h"

namespace ondavel {

class Button;
class ImageView;
class ProgressBar;
class Text;
struct BlessResult;

// The blessing board. The server keeps every prize's luck and settles each blessing; the board shows the chosen
// prize's luck and the player's cards as the server last pushed them, blesses the chosen prize or, once its luck is
// full, claims it, and shows what each answer paid. It sends nothing before the luck has arrived.
class BlessingView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/blessing_view.csb";
    static constexpr int PRIZES = 8;
    static constexpr int FIRST_PRIZE = 1;
    static constexpr float ICON_SIZE = 65;
    // Fixed on the board; the server charges and pays them.
    static constexpr int COST = 10;
    static constexpr const char* COST_ICON = "card_1";
    static constexpr const char* GIFT_ICON = "gold_big";
    static constexpr const char* GIFT_NAME = "20000 Coin";
    static constexpr double RAYS_TURN = 12;
    // The chosen altar's ring breathes, from full light to this opacity and back.
    static constexpr double RING_BREATH = 0.7;
    static constexpr uint8_t RING_DIM = 140;
    static constexpr uint8_t RING_FULL = 255;
    static constexpr float NAME_WIDTH = 84;

    explicit BlessingView(BlessingViewParams params = {});
    void onCreate() override;

    int current() const { return _current; }
    // Chooses prize `id` as a touch on its altar does.
    void select(int id);
    // A luck value as the board writes it: capped at 100 %, up to four decimals, "%" after ("0.1834%", "100%").
    static std::string formatLuck(int32_t luck);

private:
    struct Cell {
        Node* select = nullptr;
    };

    void fillCells();
    void setTexts();
    void redraw();
    void showCards();
    void onBlessed(const BlessResult& result);
    void pressBless();

    std::vector<Cell> _cells;
    int _current = FIRST_PRIZE;
    Text* _luck = nullptr;
    Text* _cards = nullptr;
    Text* _buttonName = nullptr;
    ProgressBar* _meter = nullptr;
    ImageView* _shownIcon = nullptr;
    Text* _shownName = nullptr;
};

}  // namespace ondavel
