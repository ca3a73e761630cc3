#pragma once

#include <string>

#include "app/views/view_base.h"

namespace ondavel {

class EditBox;
class Node;
class Text;

// The panel of the private-room list that opens a room: a password, a lowest cannon multiplier from the drop-down
// and the price. The server charges and checks; the panel only passes the player's choices on, and on success the
// client has already changed rooms and the list window closes.
class VipRoomCreate : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/vip_room_create.csb";
    static constexpr Size ITEM_SIZE{144, 34};
    static constexpr float ITEM_FONT_SIZE = 24;

    VipRoomCreate();
    void onCreate() override;

    // Shows the panel reset: no password, no minimum.
    void show();
    void hide() { setVisible(false); }
    // Opens the drop-down when it is closed, and closes it when it is open.
    void toggleList();
    // The multiplier the chosen text names: 0 for the no-limit choice.
    int minGunLevel() const;

private:
    void fillList();
    // Closes the drop-down on `choice`, lit in it.
    void choose(const std::string& choice);
    void create();

    EditBox* _password = nullptr;
    Text* _minLevel = nullptr;
    Node* _list = nullptr;
};

}  // namespace ondavel
