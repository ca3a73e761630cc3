#pragma once

#include <cstdint>

#include "app/views/view_base.h"

namespace ondavel {

class EditBox;
class Text;

// The panel of the private-room list that asks for a locked room's password. The server checks it: a wrong one
// comes back as its tip and the panel stays; the right one changes rooms and the list window closes.
class VipRoomPwd : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/vip_room_pwd.csb";

    VipRoomPwd();
    void onCreate() override;

    // Shows the panel for one room with an empty password.
    void show(int32_t roomId);
    void hide() { setVisible(false); }
    int32_t roomId() const { return _roomId; }

private:
    void enter();

    EditBox* _password = nullptr;
    Text* _title = nullptr;
    int32_t _roomId = 0;
};

}  // namespace ondavel
