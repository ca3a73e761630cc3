#pragma once

#include <memory>

#include "engine/action/action.h"

namespace ondavel {

// An action with a known duration, driven by its progress: the node steps it by time, a composite or an easing
// drives it by progress. An action of duration 0 completes on its first step, with its end state applied.
class FiniteAction : public Action {
public:
    // A negative or NaN duration counts as 0.
    explicit FiniteAction(double duration);

    double duration() const { return _duration; }
    void start(Node& target) final;
    void step(double dt) final;
    bool done() const final { return _finished; }
    // Ends the action; a second call, or one before start, does nothing.
    void stop() final;
    // The time stepped past the duration, which whatever follows carries on with.
    double overshoot() const;
    // True from start to stop. A part's callback may stop everything, so a composite checks this after each part.
    bool running() const { return _running; }

    // Applies progress `t`: 0 at the start, 1 at the end. An easing may take it somewhat outside [0, 1]; an action
    // of duration 0 is always given 1.
    virtual void update(double t) = 0;

protected:
    Node& node() const { return *target(); }
    // Called by start, once the target is bound: capture the starting state here.
    virtual void onStart() {}
    // Called by stop, whether the action ended or was cut short.
    virtual void onStop() {}

private:
    double _duration;
    double _elapsed = 0;
    bool _finished = false;
    bool _running = false;
};

using FiniteActionPtr = std::unique_ptr<FiniteAction>;

}  // namespace ondavel
