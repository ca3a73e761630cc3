#pragma once

#include <functional>

#include "engine/core/lifetime.h"
#include "engine/platform/input.h"

namespace ondavel {

class Node;

// What a node does with the touches that reach it. Every handler is optional.
struct TouchHandlers {
    // Returns true to claim the touch, and with it the touch's later phases. None claims every touch.
    std::function<bool(const TouchEvent&)> began;
    std::function<void(const TouchEvent&)> moved;
    std::function<void(const TouchEvent&)> ended;
    std::function<void(const TouchEvent&)> cancelled;
    // The mouse wheel over the node; returns true when it used it. None lets the wheel go on behind.
    std::function<bool(const WheelEvent&)> wheel;
};

// How a claim affects those behind: a swallowed touch reaches no one else; a shared one goes on to them.
enum class Claim { swallow, share };

// One node's ear for touches, made by TouchDispatcher::listen. The dispatcher owns it; it lasts until its node is
// gone or it is removed, so hold it as a Ref anywhere but in its own node.
class TouchListener {
public:
    TouchListener(Node& node, TouchHandlers handlers, Claim claim);
    TouchListener(const TouchListener&) = delete;
    TouchListener& operator=(const TouchListener&) = delete;

    const Lifetime& lifetime() const { return _lifetime; }
    // The node it belongs to; null once that node is gone.
    Node* node() const { return _nodeToken.alive() ? _node : nullptr; }

    // A disabled listener hears nothing, not even the rest of the touches it holds.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool enabled() const { return _enabled; }
    void setClaim(Claim claim) { _claim = claim; }
    Claim claim() const { return _claim; }
    TouchHandlers& handlers() { return _handlers; }

private:
    friend class TouchDispatcher;
    bool deliverBegan(const TouchEvent& event);
    void deliver(const TouchEvent& event);
    bool deliverWheel(const WheelEvent& event);

    Lifetime _lifetime;
    Node* _node;
    LifeToken _nodeToken;
    TouchHandlers _handlers;
    Claim _claim;
    bool _enabled = true;
    bool _removed = false;
};

}  // namespace ondavel
