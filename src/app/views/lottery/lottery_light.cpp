/*
 * Drives a set of highlight nodes in one of two ways: a per-frame timer moves a single light, or
 * node actions blink them all. start first ends the run before it, then picks the way by the
 * number of cells. Both ways end in finish, which reports the cells, while stop drops the callback
 * unheard.
 */
#include "app/views/lottery/lottery_light.h"

#include <algorithm>
#include <cmath>

#include "engine/action/actions.h"
#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace ondavel {

LotteryLight::LotteryLight(std::vector<Node*> highlights, Params params)
    : _highlights(std::move(highlights)), _params(params) {}

LotteryLight::~LotteryLight() {
    stop();
}

// In a ring of ten with the default base time, a run to cell 3 takes 6 + 3/10 = 6.3 s. The
// division needs at least one highlight.
double LotteryLight::runTime(int stay) const {
    return _params.baseTime + static_cast<double>(stay) / static_cast<double>(_highlights.size());
}

void LotteryLight::start(const std::vector<int>& cells, Finished finished) {
    const int n = static_cast<int>(_highlights.size());
    for (int cell : cells) require(cell >= 1 && cell <= n, "LotteryLight: a cell off the board");
    // Must come before the new callback is stored, because stop clears _finished.
    stop();
    for (Node* highlight : _highlights) highlight->setVisible(false);
    _running = true;
    _cells = cells;
    _finished = std::move(finished);
    if (cells.size() == 1)
        rollOne(cells.front());
    else
        rollTen(cells);
}

void LotteryLight::stop() {
    if (_timer) engine().scheduler().cancel(_timer);
    _timer = 0;
    if (_running)
        for (Node* highlight : _highlights) highlight->stopAllActions();
    _running = false;
    _finished = nullptr;
}

void LotteryLight::rollOne(int stay) {
    const int n = static_cast<int>(_highlights.size());
    _total = runTime(stay);
    // In a ring of ten with 4 laps, cell 3 gives 43 steps; the last place is 42, and 42 % 10 + 1
    // is cell 3 again.
    _steps = n * _params.laps + stay;
    _elapsed = 0;
    _lit = 1;
    _timer = engine().scheduler().everyFrame(_lifetime, [this](double dt) { step(dt); });
}

void LotteryLight::step(double dt) {
    _elapsed = std::min(_total, _elapsed + dt);
    if (_elapsed >= _total) {
        engine().scheduler().cancel(_timer);
        _timer = 0;
        // However long the last frame, the light ends on the won cell.
        const int stay = _cells.front();
        _highlights[static_cast<size_t>(_lit - 1)]->setVisible(false);
        _highlights[static_cast<size_t>(stay - 1)]->setVisible(true);
        finish();
        return;
    }
    _highlights[static_cast<size_t>(_lit - 1)]->setVisible(false);
    const double u = _elapsed / _total;
    // The two halves meet at 0.5: a quarter of the time covers 0.125 of the way, three quarters
    // cover 0.875.
    const double eased = u < 0.5 ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u);
    // Before the end the eased share is below 1; rounding must not carry the place onto the step past the last.
    const int place = std::min(static_cast<int>(std::floor(eased * _steps)), _steps - 1);
    const int n = static_cast<int>(_highlights.size());
    _lit = place % n + 1;
    _highlights[static_cast<size_t>(_lit - 1)]->setVisible(true);
}

void LotteryLight::rollTen(const std::vector<int>& cells) {
    const size_t n = _highlights.size();
    for (size_t i = 0; i < n; ++i) {
        const int cell = static_cast<int>(i) + 1;
        const bool won = std::find(cells.begin(), cells.end(), cell) != cells.end();
        std::vector<FiniteActionPtr> parts;
        parts.push_back(repeat(BLINKS, sequence(show(), delay(BLINK_ON), hide(), delay(BLINK_OFF))));
        if (_params.keepLit && won) parts.push_back(show());
        // The blinks take equally long on all cells, 3 * (0.3 + 0.3) = 1.8 s, so the last cell's
        // sequence can report the end for the whole board.
        if (i + 1 == n)
            parts.push_back(call([this, life = _lifetime.token()] {
                if (life.alive()) finish();
            }));
        _highlights[i]->runAction(sequence(std::move(parts)));
    }
}

void LotteryLight::finish() {
    // Cleared before the call, so the callback already sees running() as false. The callback is
    // moved to a local so that a start or stop made inside it does not destroy the function being
    // executed.
    _running = false;
    auto finished = std::move(_finished);
    _finished = nullptr;
    if (finished) finished(_cells);
}

}  // namespace ondavel
