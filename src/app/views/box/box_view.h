#pragma once

#include <map>
#include <string_view>

#include "app/views/box/box_view_name.h"
#include "app/views/component/popup_view.h"

namespace ondavel {

class Node;
class ScrollView;
class Text;

// The treasure boxes. The server charges each opening and draws its cards; the window shows the cards won and, below
// the recharge threshold, the openings left of each box. A box without openings left in that state asks for a
// recharge instead of sending anything; the player's gold is the server's to check. Nothing opens before the first
// box state has come.
class BoxView : public PopupView {
public:
    static constexpr const char* UI_FILE = "ui/box_view.csb";
    static constexpr Size SIZE{620, 350};
    static constexpr Size ALERT_SIZE{400, 200};
    static constexpr float CARD_GAP = 10;
    static constexpr double SLIDE_TIME = 0.2;
    static constexpr double SLIDE_STAGGER = 0.08;
    static constexpr int64_t INDENT_THRESHOLD = 100000;
    // The message box that a used-up box opens.
    static constexpr std::string_view USED_UP_ALERT = "boxUsedUp";

    explicit BoxView(BoxViewParams params = {});
    ~BoxView() override;
    void onCreate() override;

    // The card of box `id`, when the table has that box.
    Node* card(int id) const;

protected:
    void onEnter() override;

private:
    void buildCards();
    void showInfo();
    void drawTimes();
    void open(int id);
    void onOpen(int cards);

    ScrollView* _list = nullptr;
    Text* _tip = nullptr;
    std::map<int, Node*> _cards;
    bool _built = false;
};

}  // namespace ondavel
