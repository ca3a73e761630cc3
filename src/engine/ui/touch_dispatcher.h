#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/platform/input.h"
#include "engine/ui/touch_listener.h"

namespace ondavel {

class KeyDispatcher;
class Node;

// Hands touches to the nodes that listen for them. A touch that begins goes front to back in drawing order (later
// siblings and higher z first, a child before its parent) to each enabled listener whose node it hits, while that
// node and its ancestors are visible and on the stage and every ancestor that clips holds the point. A listener that
// claims it hears the touch's later phases; a swallowed touch goes no further. Listeners may add or remove
// listeners, or remove their own node, while a touch is being dispatched.
class TouchDispatcher {
public:
    // Touches are looked for below `root`; `keys`, when given, loses its focus to a touch that begins elsewhere.
    explicit TouchDispatcher(Node& root, KeyDispatcher* keys = nullptr);
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // Lets `node` hear touches until it is gone or the listener is removed. Several listeners on one node hear in
    // the order they were added.
    TouchListener& listen(Node& node, TouchHandlers handlers, Claim claim = Claim::swallow);
    void remove(TouchListener& listener);

    void dispatch(const TouchEvent& event);
    // Gives the wheel to the front-most listener under the point that has a wheel handler and uses it.
    void dispatch(const WheelEvent& event);

    // Hands the touch that is beginning to `listener` as well, as if it had reached it (an overlay passing a touch
    // on to the widget it points at). True when the listener claimed it; then it hears the rest of the touch.
    bool pass(const TouchEvent& began, TouchListener& listener);
    // Gives touch `id` to `listener` alone from now on; everyone else holding it hears `cancelled`.
    void takeOver(int id, TouchListener& listener);
    bool holds(int id, const TouchListener& listener) const;
    // The touches that are down and claimed.
    size_t activeTouches() const { return _touches.size(); }

private:
    struct Touch {
        int id;
        Vec2 position;
        std::vector<Ref<TouchListener>> holders;
    };

    void began(const TouchEvent& event);
    void moved(const TouchEvent& event);
    void finished(const TouchEvent& event);
    // The listeners a point reaches, front to back.
    std::vector<Ref<TouchListener>> reached(Vec2 point);
    void collect(Node& node, Vec2 point, std::vector<Ref<TouchListener>>& out);
    static bool hears(const TouchListener& listener);
    Touch* find(int id);
    void compact();

    Node& _root;
    KeyDispatcher* _keys;
    std::vector<std::unique_ptr<TouchListener>> _listeners;
    std::unordered_map<const Node*, std::vector<TouchListener*>> _byNode;
    std::vector<Touch> _touches;
    size_t _compactedSize = 0;
    int _depth = 0;
};

}  // namespace ondavel
