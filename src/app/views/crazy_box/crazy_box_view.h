#pragma once

#include <vector>

#include "app/views/crazy_box/crazy_box_view_name.h"
#include "app/views/view_base.h"

namespace ondavel {

class Button;
class HTMLLabel;
class ImageView;
class Text;
class Widget;
struct CrazyBoxConfig;
struct CrazyOpenResult;

// The crazy box: twelve boxes on a board. Before the first box of a cycle is opened the cycle's prizes lie face up;
// the start button closes the boxes over them and shuffles them through the middle and back, after which each box
// asks the server to open it. The server decides what lies in a box and refuses an opening without chances; an opened
// box glows, shows its prize and is stamped. Once the twelfth prize's popup closes the board asks for the next cycle.
// The started state before the first opening lives only in the open board.
class CrazyBoxView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/crazy_box_view.csb";
    static constexpr const char* RULE_KEY = "crazy_1";
    static constexpr double GATHER_TIME = 0.1;
    static constexpr double SCATTER_AFTER = 0.5;
    static constexpr double GLOW_TIME = 3;
    static constexpr float GLOW_TURN = 720;
    static constexpr float WIDE_ICON = 110;
    static constexpr float TALL_ICON = 90;
    static constexpr float TIMES_FONT_SIZE = 20;

    explicit CrazyBoxView(NoParams params = {});
    void onCreate() override;

    bool started() const { return _started; }

private:
    struct Cell {
        Widget* panel = nullptr;
        ImageView* box = nullptr;
        Node* light = nullptr;
        ImageView* icon = nullptr;
        Text* name = nullptr;
        Node* received = nullptr;
        Vec2 home;
    };

    void redraw();
    void start();
    void onOpened(const CrazyOpenResult& result);
    void showPrize(Cell& cell, const CrazyBoxConfig& prize);
    void closeBox(Cell& cell);
    void setButtonLabel();

    std::vector<Cell> _cells;
    Node* _list = nullptr;
    Button* _lottery = nullptr;
    Text* _lotteryLabel = nullptr;
    Text* _num = nullptr;
    HTMLLabel* _times = nullptr;
    bool _started = false;
};

}  // namespace ondavel
