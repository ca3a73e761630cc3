/*
 * Calls a node's handlers on behalf of the dispatcher, which decides beforehand who may hear. Each
 * handler is copied before the call, so that it can be replaced while it runs.
 */
#include "engine/ui/touch_listener.h"

#include "engine/core/error.h"
#include "engine/scene/node.h"

namespace ondavel {

// The token tells when the node is gone, so node() never returns a dangling pointer.
TouchListener::TouchListener(Node& node, TouchHandlers handlers, Claim claim)
    : _node(&node), _nodeToken(node.lifetime().token()), _handlers(std::move(handlers)), _claim(claim) {}

bool TouchListener::deliverBegan(const TouchEvent& event) {
    if (!_handlers.began) return true;
    auto began = _handlers.began;  // the handler may replace itself
    bool claimed = false;
    guarded("touch began", [&] { claimed = began(event); });
    return claimed;
}

// `began` is left out because its answer counts: it goes through deliverBegan.
void TouchListener::deliver(const TouchEvent& event) {
    std::function<void(const TouchEvent&)> handler;
    switch (event.phase) {
        case TouchPhase::began: return;
        case TouchPhase::moved: handler = _handlers.moved; break;
        case TouchPhase::ended: handler = _handlers.ended; break;
        case TouchPhase::cancelled: handler = _handlers.cancelled; break;
    }
    if (handler) guarded("touch", [&] { handler(event); });
}

// Without a handler the wheel passes on, whereas a missing `began` handler claims the touch.
bool TouchListener::deliverWheel(const WheelEvent& event) {
    if (!_handlers.wheel) return false;
    auto wheel = _handlers.wheel;
    bool used = false;
    guarded("wheel", [&] { used = wheel(event); });
    return used;
}

}  // namespace ondavel
