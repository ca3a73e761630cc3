/*
 * Routes each touch from its beginning to its end. A beginning touch walks the node tree for the
 * listeners under it and records those that claim it as holders; later phases go to the holders
 * without another hit test. Handlers may change listeners, nodes and touches in the middle of a
 * walk, so walks run over copies made of Refs, look touches up again by id, and ask hears before
 * each delivery. Removed listeners are only marked while a dispatch runs; compact destroys them
 * once the depth is back at 0.
 */
#include "engine/ui/touch_dispatcher.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/key_dispatcher.h"
#include "engine/ui/widget.h"

namespace ondavel {
namespace {

// Keeps the depth of nested dispatches, so that listeners are only destroyed once no walk can hold them.
class Depth {
public:
    explicit Depth(int& depth) : _depth(depth) { ++_depth; }
    ~Depth() { --_depth; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;

private:
    int& _depth;
};

}  // namespace

TouchDispatcher::TouchDispatcher(Node& root, KeyDispatcher* keys) : _root(root), _keys(keys) {}

TouchDispatcher::~TouchDispatcher() = default;

// The returned reference stays good while _listeners grows, because each listener has its own
// allocation. With 10 listeners left by the last compaction, the next one here comes at 52.
TouchListener& TouchDispatcher::listen(Node& node, TouchHandlers handlers, Claim claim) {
    // Dead listeners are dropped now and then, so that a screen rebuilt many times without a touch stays small.
    if (_depth == 0 && _listeners.size() >= 2 * _compactedSize + 32) compact();
    auto& listener = *_listeners.emplace_back(std::make_unique<TouchListener>(node, std::move(handlers), claim));
    _byNode[&node].push_back(&listener);
    return listener;
}

// The listener loses its touches at once and hears no `cancelled`. Outside a dispatch it is
// destroyed before this returns; inside one it lives on, marked, until the outermost dispatch
// ends.
void TouchDispatcher::remove(TouchListener& listener) {
    listener._removed = true;
    for (auto& touch : _touches)
        std::erase_if(touch.holders, [&](const Ref<TouchListener>& h) { return h.get() == &listener; });
    if (_depth == 0) compact();
}

// Asked right before each delivery, since an earlier handler may have removed, disabled or taken
// off the stage whoever comes next.
bool TouchDispatcher::hears(const TouchListener& listener) {
    if (listener._removed || !listener._enabled) return false;
    Node* node = listener.node();
    if (!node || !node->isRunning()) return false;
    if (const auto* widget = dynamic_cast<const Widget*>(node)) return widget->touchEnabled() && widget->enabled();
    return true;
}

TouchDispatcher::Touch* TouchDispatcher::find(int id) {
    auto it = std::find_if(_touches.begin(), _touches.end(), [id](const Touch& t) { return t.id == id; });
    return it == _touches.end() ? nullptr : &*it;
}

bool TouchDispatcher::holds(int id, const TouchListener& listener) const {
    for (const auto& touch : _touches)
        if (touch.id == id)
            for (const auto& holder : touch.holders)
                if (holder.get() == &listener) return true;
    return false;
}

void TouchDispatcher::dispatch(const TouchEvent& event) {
    {
        Depth depth(_depth);
        switch (event.phase) {
            case TouchPhase::began: began(event); break;
            case TouchPhase::moved: moved(event); break;
            case TouchPhase::ended:
            case TouchPhase::cancelled: finished(event); break;
        }
    }
    if (_depth == 0) compact();
}

void TouchDispatcher::began(const TouchEvent& event) {
    // A touch that begins again without having ended (a lost release) first ends as cancelled.
    if (find(event.id)) finished({event.id, TouchPhase::cancelled, find(event.id)->position});

    // Read before the handlers run, as they may move the focus themselves.
    Widget* focusedBefore = _keys ? _keys->focused() : nullptr;
    // Recorded before the walk, so that a handler can already take the touch over while it begins.
    _touches.push_back({event.id, event.position, {}});
    for (const auto& ref : reached(event.position)) {
        TouchListener* listener = ref.get();
        if (!listener || !hears(*listener)) continue;
        if (!listener->deliverBegan(event)) continue;
        // The handler may have changed _touches, so the touch is looked up again. It may also have
        // made this listener a holder through takeOver or pass; listing it twice would deliver
        // each later phase twice.
        if (Touch* touch = find(event.id); touch && hears(*listener) && !holds(event.id, *listener))
            touch->holders.emplace_back(listener);
        if (listener->_claim == Claim::swallow) break;
    }

    bool focusedHolds = false;
    if (Touch* touch = find(event.id)) {
        for (const auto& holder : touch->holders)
            if (holder && holder->node() == focusedBefore) focusedHolds = true;
        // A touch nobody claimed is forgotten, and its later phases find nothing to do.
        if (touch->holders.empty()) std::erase_if(_touches, [&](const Touch& t) { return t.id == event.id; });
    }
    // Blurs only when the focus is still where it was and its widget does not hold this touch.
    // focusedBefore is only compared, never followed, as a handler may have destroyed that widget.
    if (focusedBefore && !focusedHolds && _keys->focused() == focusedBefore) _keys->blur();
}

void TouchDispatcher::moved(const TouchEvent& event) {
    Touch* touch = find(event.id);
    if (!touch) return;
    // Stored first, so that a take-over from a handler below cancels the others at the newest
    // point.
    touch->position = event.position;
    const auto holders = touch->holders;
    for (const auto& ref : holders) {
        TouchListener* listener = ref.get();
        // Skip those that were removed, or lost the touch to a take-over, earlier in this walk.
        if (listener && hears(*listener) && holds(event.id, *listener)) listener->deliver(event);
    }
}

void TouchDispatcher::finished(const TouchEvent& event) {
    auto it = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.id == event.id; });
    if (it == _touches.end()) return;
    // Taken out of _touches before anyone hears of it, so handlers already see the touch as gone
    // and may begin one with the same id.
    const Touch touch = std::move(*it);
    _touches.erase(it);
    for (const auto& ref : touch.holders) {
        if (TouchListener* listener = ref.get(); listener && hears(*listener)) listener->deliver(event);
    }
}

void TouchDispatcher::dispatch(const WheelEvent& event) {
    {
        Depth depth(_depth);
        for (const auto& ref : reached(event.position)) {
            TouchListener* listener = ref.get();
            if (listener && hears(*listener) && listener->deliverWheel(event)) break;
        }
    }
    if (_depth == 0) compact();
}

// The touch is looked up only after the handler ran, since that call may change _touches and leave
// an earlier pointer dangling.
bool TouchDispatcher::pass(const TouchEvent& began, TouchListener& listener) {
    if (!hears(listener) || holds(began.id, listener)) return false;
    if (!listener.deliverBegan(began) || !hears(listener)) return false;
    Touch* touch = find(began.id);
    if (!touch) touch = &_touches.emplace_back(Touch{began.id, began.position, {}});
    touch->holders.emplace_back(&listener);
    return true;
}

void TouchDispatcher::takeOver(int id, TouchListener& listener) {
    Touch* touch = find(id);
    if (!touch) return;
    std::vector<Ref<TouchListener>> losers;
    for (const auto& holder : touch->holders)
        if (holder.get() != &listener) losers.push_back(holder);
    // The holders are replaced before any `cancelled` goes out, so the losers' handlers already
    // see `listener` as the sole holder. It need not have held the touch before, and gets no
    // `began` for it.
    touch->holders = {Ref<TouchListener>(&listener)};
    const TouchEvent cancelled{id, TouchPhase::cancelled, touch->position};
    // This may be called outside a dispatch; the raised depth keeps a loser that removes listeners
    // from destroying them during the loop.
    Depth depth(_depth);
    for (const auto& ref : losers)
        if (TouchListener* loser = ref.get(); loser && hears(*loser)) loser->deliver(cancelled);
}

std::vector<Ref<TouchListener>> TouchDispatcher::reached(Vec2 point) {
    std::vector<Ref<TouchListener>> out;
    if (_root.isRunning()) collect(_root, point, out);
    return out;
}

void TouchDispatcher::collect(Node& node, Vec2 point, std::vector<Ref<TouchListener>>& out) {
    if (!node.visible()) return;
    auto found = _byNode.find(&node);
    const bool listens = found != _byNode.end();
    // The hit test runs only where its answer matters. A miss on a node that does not clip still
    // leaves its children to be searched, as they may reach outside it.
    const bool inside = (listens || node.clipsChildren()) && node.hitTest(point);
    if (node.clipsChildren() && !inside) return;

    // Relies on the children being sorted by z. With z of -1, 0 and 2, the order is 2, 0, the node
    // itself, then -1.
    const auto& children = node.children();
    size_t i = children.size();
    // Children with a non-negative z draw over their parent, so they come first; the rest lie behind it.
    while (i > 0 && children[i - 1]->zOrder() >= 0) collect(*children[--i], point, out);
    // The node is compared as well, because a new node may sit at the address of a destroyed one
    // whose entry is still in _byNode.
    if (inside && listens)
        for (TouchListener* listener : found->second)
            if (listener->node() == &node && hears(*listener)) out.emplace_back(listener);
    while (i > 0) collect(*children[--i], point, out);
}

// Destroys listeners, so it may run only at depth 0. Even when none is dead the count is noted,
// which moves the threshold in listen.
void TouchDispatcher::compact() {
    auto dead = [](const std::unique_ptr<TouchListener>& l) { return l->_removed || !l->node(); };
    if (std::none_of(_listeners.begin(), _listeners.end(), dead)) {
        _compactedSize = _listeners.size();
        return;
    }
    std::erase_if(_listeners, dead);
    // The map holds raw pointers and may have keys of destroyed nodes, so it is rebuilt from the
    // listeners that are left.
    _byNode.clear();
    for (const auto& listener : _listeners) _byNode[listener->node()].push_back(listener.get());
    for (auto& touch : _touches) std::erase_if(touch.holders, [](const Ref<TouchListener>& h) { return !h; });
    _compactedSize = _listeners.size();
}

}  // namespace ondavel
