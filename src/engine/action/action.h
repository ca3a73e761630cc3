#pragma once

#include <memory>

namespace ondavel {

class Node;

// A change of a node over time. A node owns the actions it runs and steps them each frame while it is on the stage;
// they die with it. Composite actions start their parts again each time they start.
class Action {
public:
    Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    virtual ~Action() = default;

    // Binds the action to `target` and rewinds it; called when it is run, and each time a composite restarts it.
    virtual void start(Node& target) { _target = &target; }
    // Advances by `dt` seconds.
    virtual void step(double dt) = 0;
    virtual bool done() const = 0;
    // Called once when the action ends or is stopped.
    virtual void stop() {}

    Node* target() const { return _target; }
    int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

private:
    Node* _target = nullptr;
    int _tag = -1;
};

using ActionPtr = std::unique_ptr<Action>;

}  // namespace ondavel
