#pragma once

#include <vector>

#include "app/models/catch_fish/vip_room_info.h"
#include "app/views/view_base.h"
#include "app/views/vip_room/vip_room_view_name.h"

namespace ondavel {

class Node;
class ScrollView;
class VipRoomCreate;
class VipRoomPwd;

// The private rooms: every open one as a card (its number, its lowest multiplier, its lock and who sits where), two
// to a row, or a line that says how to open one while there are none; and the button that opens a room. The list is
// asked for once at each opening. A touch on a card joins that room, through the password panel when it is locked; a
// player who sits in a private room already is asked first, since joining or opening another takes him out of his
// own.
class VipRoomView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/vip_room_view.csb";
    static constexpr int COLUMNS = 2;
    static constexpr float COLUMN_GAP = 100;
    static constexpr float AVATAR_SCALE = 0.5F;

    explicit VipRoomView(VipRoomViewParams params = {});
    ~VipRoomView() override;
    void onCreate() override;

    VipRoomCreate& createPanel() const { return *_create; }
    VipRoomPwd& pwdPanel() const { return *_pwd; }
    // The cards shown, in list order.
    const std::vector<Node*>& cards() const { return _cards; }

private:
    void showRooms();
    Node& addCard(const VipRoomInfo& room, size_t index);
    void join(const VipRoomInfo& room);
    void openCreate();

    ScrollView* _list = nullptr;
    Node* _template = nullptr;
    Node* _noRoom = nullptr;
    VipRoomCreate* _create = nullptr;
    VipRoomPwd* _pwd = nullptr;
    std::vector<Node*> _cards;
};

}  // namespace ondavel
