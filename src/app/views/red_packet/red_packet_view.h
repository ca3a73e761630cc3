#pragma once

#include <memory>

#include "app/views/red_packet/red_packet_view_name.h"
#include "app/views/view_base.h"

namespace ondavel {

class HTMLLabel;
class Text;

// What an opened red packet held: the packet grows in a turning light, then the gold won (or that there was none)
// unfolds on it; a touch on the switch text folds the result away for the list of who got how much, with no way
// back. Only the close button closes the window; the gold itself comes by the server's balance push.
class RedPacketView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/red_packet_view.csb";
    static constexpr const char* GOLD_IMAGE = "common/gold.png";
    static constexpr float AWARD_FONT_SIZE = 30;
    static constexpr float COIN_GAP = 6;
    static constexpr double LIGHT_TURN = 4;
    static constexpr double GROW_TIME = 0.5;
    static constexpr double UNFOLD_TIME = 0.25;
    static constexpr Color4 TIME_COLOR{190, 190, 190, 255};
    static constexpr Color4 AMOUNT_COLOR{255, 250, 180, 255};

    explicit RedPacketView(RedPacketResult result);
    ~RedPacketView() override;
    void onCreate() override;

    const RedPacketResult& result() const { return _result; }
    HTMLLabel& awardLabel() const { return *_label; }
    // Folds the result away for the list of who got how much, as a touch on the switch text does.
    void showList();

private:
    void fillAward();
    void fillList();

    RedPacketResult _result;
    HTMLLabel* _label = nullptr;
    Node* _coin = nullptr;
    Node* _award = nullptr;
    Node* _list = nullptr;
    Text* _switch = nullptr;
};

}  // namespace ondavel
