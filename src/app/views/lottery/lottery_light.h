#pragma once

#include <functional>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/scheduler.h"

namespace ondavel {

class Node;

// The treasure-hunt board's reveal of what the server drew, over a ring of cells numbered 1 to N (each with its
// highlight): for one cell a light that runs laps, speeding up and then slowing down, and comes to rest on it; for
// several, every cell blinks three times together and the won cells stay lit. The light's place comes from the time
// passed, not from a step timer, so a slow frame skips cells and never delays the end, and the run ends with the
// light on the won cell however long its last frame. A run cut short by `stop` (or
// by the light's end) never calls its `finished`.
class LotteryLight {
public:
    struct Params {
        // The time of a run to cell 0, before each cell adds 1/N s.
        double baseTime = 6;
        int laps = 4;
        // Whether the won cells stay lit after the blink.
        bool keepLit = true;
    };
    static constexpr int BLINKS = 3;
    static constexpr double BLINK_ON = 0.3;
    static constexpr double BLINK_OFF = 0.3;
    using Finished = std::function<void(const std::vector<int>& cells)>;

    // `highlights[k - 1]` is the highlight of cell k; they must outlive the light.
    LotteryLight(std::vector<Node*> highlights, Params params);
    ~LotteryLight();
    LotteryLight(const LotteryLight&) = delete;
    LotteryLight& operator=(const LotteryLight&) = delete;

    // One entry: the running light to it; any other count: the blink, lighting each won cell once. Hides every
    // highlight first. `finished` gets `cells` as given, repeats and all. A cell off the board is a programming error.
    void start(const std::vector<int>& cells, Finished finished);
    // Ends a run without finishing it.
    void stop();
    bool running() const { return _running; }
    size_t size() const { return _highlights.size(); }

    // The whole time of a run to cell `stay`: the base time and 1/N s a cell.
    double runTime(int stay) const;

private:
    void rollOne(int stay);
    void rollTen(const std::vector<int>& cells);
    void step(double dt);
    void finish();

    std::vector<Node*> _highlights;
    Params _params;
    Lifetime _lifetime;
    bool _running = false;
    std::vector<int> _cells;
    Finished _finished;
    // The one-cell run.
    TimerId _timer = 0;
    double _elapsed = 0;
    double _total = 0;
    int _steps = 0;
    int _lit = 1;
};

}  // namespace ondavel
