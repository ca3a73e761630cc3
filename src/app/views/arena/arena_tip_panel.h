#pragma once

#include <cstdint>
#include <optional>

#include "app/models/arena/arena_room.h"
#include "app/models/arena/doing_arena.h"
#include "app/views/view_base.h"
#include "engine/core/scheduler.h"

namespace ondavel {

class Button;
class HTMLLabel;
class Text;

// The banner over the fishing HUD that shows the player's arena state: the room he waits in with its member count,
// the start countdown, or a running match he can go back into. It is what starts a match: at the end of the
// countdown it asks to enter. A countdown set before the banner existed (a room change) goes on from the model's
// begin time; a membership refresh never ends a countdown.
class ArenaTipPanel : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/arena_tip_panel.csb";
    static constexpr float LINE_FONT_SIZE = 20;
    static constexpr double TICK = 1;
    // Seconds short of the begin time that still count as reached.
    static constexpr double TICK_SLACK = 0.001;
    // Centred on the screen, its centre this far below the top.
    static constexpr float TOP_OFFSET = 100;

    enum State { NONE = 0, MATCHING = 1, READY = 2, DOING = 3 };

    ArenaTipPanel();
    ~ArenaTipPanel() override;
    void onCreate() override;

    void setMatching(const ArenaRoom* room);
    void setReady(int32_t roomId);
    void setDoing(const DoingArena* doing);
    void resetState() { _state = NONE; }

    State state() const { return _state; }
    bool counting() const { return _timer != 0; }
    const HTMLLabel& line() const { return *_line; }

protected:
    void onExit() override;

private:
    void refresh();
    void onCancel();
    void showLeft(double left);
    void stopTimer();

    State _state = NONE;
    std::optional<ArenaRoom> _room;
    int32_t _readyRoom = 0;
    std::optional<int32_t> _doingRoom;
    Node* _waiting = nullptr;
    Node* _doing = nullptr;
    Text* _title = nullptr;
    Text* _doingTitle = nullptr;
    Text* _cancelCaption = nullptr;
    HTMLLabel* _line = nullptr;
    TimerId _timer = 0;
};

}  // namespace ondavel
