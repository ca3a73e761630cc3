/*
 * Keeps the clock of a finite action and turns elapsed time into progress for update.
 */
#include "engine/action/finite_action.h"

#include <algorithm>

namespace ondavel {

FiniteAction::FiniteAction(double duration) : _duration(duration > 0 ? duration : 0) {}

void FiniteAction::start(Node& target) {
    Action::start(target);
    _elapsed = 0;
    _finished = false;
    _running = true;
    onStart();
}

void FiniteAction::step(double dt) {
    _elapsed += dt;
    _finished = _elapsed >= _duration;
    // At 1.8 of 2 seconds, a step of 0.5 gives progress 1 and leaves an overshoot of 0.3.
    update(_duration > 0 ? std::min(1.0, _elapsed / _duration) : 1.0);
}

void FiniteAction::stop() {
    if (!_running) return;
    // Cleared before onStop, so a stop made from inside it returns at once.
    _running = false;
    onStop();
}

double FiniteAction::overshoot() const {
    return std::max(0.0, _elapsed - _duration);
}

}  // namespace ondavel
