#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/models/arena/arena_room.h"
#include "app/views/arena/arena_view_name.h"
#include "app/views/view_base.h"
#include "engine/core/scheduler.h"

namespace ondavel {

class Button;
class HTMLLabel;
class ScrollView;
class Sprite;
struct ArenaListChange;

// The arena lobby: the rooms as plaques in two columns, the own room marked by a blinking arrow, and a strip that
// shows the room the player waits in (with the way out) or the seconds to his match (with the way to give it up).
// Everything it shows comes from the arena model; it never starts a match, the banner over the HUD does.
class ArenaView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/arena_view.csb";
    static constexpr float LINE_FONT_SIZE = 20;
    static constexpr float COLUMN_GAP = 100;
    static constexpr float MARKER_GAP = 50;
    static constexpr double TICK = 1;

    // What the strip's Exit button does.
    enum class ExitAction { CANCEL, GIVE_UP };

    explicit ArenaView(ArenaViewParams params = {});
    ~ArenaView() override;
    void onCreate() override;

    // The cells in the order of the model's list.
    struct Cell {
        Node* node = nullptr;
        ArenaRoom room;
    };
    const std::vector<Cell>& cells() const { return _cells; }
    ExitAction exitAction() const { return _exit; }
    const HTMLLabel& line() const { return *_line; }
    bool counting() const { return _timer != 0; }
    const Sprite* rankRedPoint() const { return _redPoint; }

protected:
    void onExit() override;

private:
    void onList(const ArenaListChange& change);
    Cell& addCell(const ArenaRoom& room);
    void fillCell(Cell& cell, const ArenaRoom& room);
    Cell* cellOf(int32_t roomId);
    void layoutCells();
    void updateMarker();
    void refreshJoin();
    void onBegan();
    void onCellTouched(int32_t roomId);
    void onExitTouched();
    void stopTimer();
    void showRankRedPoint();

    ScrollView* _list = nullptr;
    Node* _template = nullptr;
    Node* _tip = nullptr;
    Node* _marker = nullptr;
    Node* _arrow = nullptr;
    Button* _rank = nullptr;
    HTMLLabel* _line = nullptr;
    Sprite* _redPoint = nullptr;
    std::vector<Cell> _cells;
    ExitAction _exit = ExitAction::CANCEL;
    bool _blinking = false;
    TimerId _timer = 0;
};

}  // namespace ondavel
