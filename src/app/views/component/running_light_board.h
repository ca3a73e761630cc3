#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/models/award_item.h"
#include "engine/core/scheduler.h"
#include "engine/scene/node.h"

namespace ondavel {

class Widget;

// The reveal of a prize board: a ring of cells `pnlItem_1` … `pnlItem_N` (each with the highlight `imgSelect`, the
// picture `imgIcon` and the caption `txtName`) over which the server's draw is shown. One prize: a light runs laps,
// speeding up and slowing down, and rests on the won cell. Several: every cell blinks three times together, then the
// won cells may stay lit. The board locks the given controls during a run. Added to the board's view, it stops with
// it: a run cut short by the view's exit never finishes.
class RunningLightBoard : public Node {
public:
    static constexpr int BLINKS = 3;
    static constexpr double BLINK_ON = 0.3;
    static constexpr double BLINK_OFF = 0.3;
    // The longer side of a cell's picture.
    static constexpr float ICON_SIDE = 65;

    struct Params {
        // The node the cells are found under.
        Node* cells = nullptr;
        int cellCount = 0;
        // A one-prize run on cell s lasts baseTime + s / cellCount seconds over cellCount × laps + s steps.
        double baseTime = 6;
        int laps = 4;
        bool keepWinnersLit = true;
        // Disabled during a run, then given back as they were.
        std::vector<Widget*> locked;
        // The board's own finish steps, with the won cells in the server's order.
        std::function<void(const std::vector<int>& won)> finished;
        // Whether the finish then shows the won cells' pictures and names in the award popup.
        bool showAwards = true;
    };

    explicit RunningLightBoard(Params params);

    // Shows row content on cell `k` (from 1): the picture under "icon/" at its longer side ICON_SIDE, the caption.
    void setCell(int k, const std::string& icon, const std::string& name, std::optional<float> fontSize = {},
                 std::optional<Color4> color = {});
    // Starts the run the server's answer asks for: one entry is the one-prize run, any other count the blink.
    // `then` runs at the finish, after the board's own steps.
    void start(const std::vector<int>& won, std::function<void()> then = {});
    void rollOne(int stayIndex, std::function<void()> then = {});
    void rollTen(const std::vector<int>& indexes, std::function<void()> then = {});

    bool running() const { return _running; }
    // The cell whose light the one-prize run shows now (0 before a run).
    int litCell() const { return _lit; }
    bool isLit(int k) const;
    // The cells as award items (picture and name), in the order given.
    std::vector<AwardItem> awardsOf(const std::vector<int>& cells) const;

protected:
    void onExit() override;

private:
    struct Cell {
        Node* highlight = nullptr;
        std::string icon;
        std::string name;
    };

    void begin();
    void step(double dt);
    void finish(std::vector<int> won, std::function<void()> then);
    void stop();
    Cell* cell(int k);
    void light(int k, bool on);

    Params _params;
    std::vector<Cell> _cells;
    bool _running = false;
    std::vector<bool> _wasEnabled;
    // The one-prize run.
    TimerId _timer = 0;
    double _elapsed = 0;
    double _total = 0;
    int _steps = 0;
    int _stay = 0;
    int _lit = 0;
    std::function<void()> _then;
};

}  // namespace ondavel
