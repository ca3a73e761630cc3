#pragma once

#include <array>
#include <functional>
#include <string>

#include "app/models/role_play/role_map_object.h"
#include "engine/ui/panel.h"

namespace ondavel {

class MapModel;
class Sprite;
class TaskModel;

enum class DialogueType { COMMON = 1, TASK = 2 };

// Where the interaction panel's buttons lead: a system window by its view name, or the dialogue with a character.
struct InteractWindows {
    std::function<void(const std::string& viewName)> openSystem;
    std::function<void(const RoleMapObject& obj, DialogueType talkType)> openDialogue;
};

struct InteractLayoutParams {
    Vec2 pos{0, 0};
};

// The interaction panel of a role-play map: the portrait of the character the player deals with and up to four
// action buttons in an arc beside it (talk, shop, task, gather). It fills the talk and task buttons; the shop
// button stays hidden and the gather button is never shown. The task button follows the task model's steps.
class InteractLayout : public Panel {
public:
    static constexpr int ACTION_NUM = 4;
    static constexpr Size kSize{250, 250};
    static constexpr Size kButtonSize{85, 85};
    static constexpr Vec2 kHeadPosition{166, 83};
    static constexpr std::array<Vec2, ACTION_NUM> kButtonPositions{{{202, 193}, {113, 197}, {50, 134}, {51, 46}}};

    // An empty panel: no size, buttons, portrait or listener.
    InteractLayout() = default;
    InteractLayout(const InteractLayoutParams& params, TaskModel& tasks, MapModel& map, InteractWindows windows);

    // Shows the panel for a map object; the object already shown changes nothing, none shows the current one again.
    void setData(RoleMapObject* obj);
    void clearData() { _listening.renew(); }

    Widget& button(int index) const { return *_buttons.at(static_cast<size_t>(index - 1)); }
    Sprite& portrait() const { return *_head; }

private:
    void redraw(RoleMapObject& obj);
    void drawTaskButton(RoleMapObject& obj);
    Widget& makeButton(int index);
    void setIcon(int index, const std::string& name);

    TaskModel* _tasks = nullptr;
    MapModel* _map = nullptr;
    InteractWindows _windows;
    std::array<Widget*, ACTION_NUM> _buttons{};
    std::array<Sprite*, ACTION_NUM> _icons{};
    Sprite* _head = nullptr;
    Ref<RoleMapObject> _obj;
    Lifetime _listening;
};

}  // namespace ondavel
