#pragma once

#include "app/views/arena/arena_create_view_name.h"
#include "app/views/view_base.h"

namespace ondavel {

class CheckBox;
class EditBox;

// Creating an arena room over the dimmed lobby: the password (none makes an open room), the type of goods it is
// played for, the level, and what it costs and pays. The lobby closes it when the room is made; a refusal leaves
// it open under its tip.
class ArenaCreateView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/arena_create_view.csb";
    static constexpr Size PASSWORD_SIZE{330, 40};
    static constexpr int LEVELS = 4;
    // What the limit line names: the rooms a player may create in a day.
    static constexpr int CREATE_LIMIT = 10;

    explicit ArenaCreateView(ArenaCreateViewParams params = {});
    void onCreate() override;

    int type() const { return _type; }
    int level() const { return _level; }

private:
    void selectType(int type);
    void selectLevel(int level);
    void showPrice();

    int _type = 0;
    int _level = 1;
    EditBox* _password = nullptr;
    CheckBox* _gold = nullptr;
    CheckBox* _treasure = nullptr;
};

}  // namespace ondavel
