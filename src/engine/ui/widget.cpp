/*
 * Connects a node to the touch dispatcher and turns raw phases into highlight, callbacks and
 * clicks. Each phase goes first to the widget's virtual handler, then to its touch callback, then
 * up to the ancestors that intercept, and last to the observer shared by all widgets. A click
 * comes between the touch callback and the ancestors, when the touch ends inside.
 */
#include "engine/ui/widget.h"

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/ui/key_dispatcher.h"
#include "engine/ui/touch_dispatcher.h"
#include "engine/ui/touch_listener.h"

namespace ondavel {
namespace {

// A static inside the function is built on first use, so it is ready however early an observer is
// set.
Widget::TouchCallback& touchObserver() {
    static Widget::TouchCallback observer;
    return observer;
}

}  // namespace

Widget::Widget() {
    setCascadeOpacity(true);
    setCascadeColor(true);
    // Without an engine there is no dispatcher to register with; onEnter tries again.
    if (Engine::exists()) touchListener();
}

// The listener is not copied, because its handlers are bound to the other widget; the copy
// registers its own.
Widget::Widget(const Widget& o)
    : Node(o), _touchEnabled(o._touchEnabled), _enabled(o._enabled), _swallow(o._swallow), _propagate(o._propagate) {
    if (Engine::exists()) touchListener();
}

Widget::~Widget() = default;

void Widget::setTouchObserver(TouchCallback fn) {
    touchObserver() = std::move(fn);
}

// Made once, on first need. The handlers capture `this`, which holds because the dispatcher
// delivers only while the node is alive.
TouchListener& Widget::touchListener() {
    if (!_listener) {
        TouchHandlers handlers{
            .began = [this](const TouchEvent& e) { return handleBegan(e); },
            .moved = [this](const TouchEvent& e) { handle(e); },
            .ended = [this](const TouchEvent& e) { handle(e); },
            .cancelled = [this](const TouchEvent& e) { handle(e); },
            .wheel = [this](const WheelEvent& e) { return wheelScrolled(e); },
        };
        _listener = &engine().touches().listen(*this, std::move(handlers), _swallow ? Claim::swallow : Claim::share);
    }
    return *_listener;
}

void Widget::setTouchEnabled(bool on) {
    _touchEnabled = on;
    // A widget with touch off hears no later phases, so nothing else would clear the highlight of
    // a touch in progress.
    if (!on) setHighlighted(false);
}

void Widget::setEnabled(bool on) {
    if (_enabled == on) return;
    _enabled = on;
    // Written directly rather than through setHighlighted, so that onStateChanged runs once for
    // both changes.
    _highlighted = false;
    onStateChanged();
}

void Widget::setSwallowTouches(bool on) {
    _swallow = on;
    if (_listener) _listener->setClaim(on ? Claim::swallow : Claim::share);
}

void Widget::setHighlighted(bool on) {
    if (_highlighted == on) return;
    _highlighted = on;
    onStateChanged();
}

bool Widget::hasFocus() const {
    return Engine::exists() && engine().keys().focused() == this;
}

void Widget::onEnter() {
    if (Engine::exists()) touchListener();
}

// Off the stage the widget will not hear its touch end, so the highlight is dropped here.
void Widget::onExit() {
    setHighlighted(false);
    if (hasFocus()) engine().keys().blur();
}

// A touch that touchBegan refuses leaves no trace: no highlight, no callback, and nothing for
// ancestors or the observer.
bool Widget::handleBegan(const TouchEvent& event) {
    bool accepted = false;
    guarded("touch began", [&] { accepted = touchBegan(event); });
    if (!accepted) return false;
    setHighlighted(true);
    if (_onTouch) guarded("onTouch", [&] { _onTouch(event, *this); });
    propagate(event);
    observe(event);
    return true;
}

void Widget::handle(const TouchEvent& event) {
    // Taken before any callback runs, as one may move or resize the widget; the click below goes
    // by this value.
    const bool inside = hitTest(event.position);
    switch (event.phase) {
        case TouchPhase::began: return;
        case TouchPhase::moved:
            // The highlight follows the finger: it goes off when the touch slides out and comes
            // back when it returns.
            setHighlighted(inside);
            guarded("touch moved", [&] { touchMoved(event); });
            break;
        case TouchPhase::ended:
            setHighlighted(false);
            guarded("touch ended", [&] { touchEnded(event); });
            break;
        case TouchPhase::cancelled:
            setHighlighted(false);
            guarded("touch cancelled", [&] { touchCancelled(event); });
            break;
    }
    if (_onTouch) guarded("onTouch", [&] { _onTouch(event, *this); });
    // The callback may have removed the widget: a removed widget clicks no more.
    if (event.phase == TouchPhase::ended && inside && isRunning() && _onClick) {
        auto click = _onClick;  // the handler may replace itself
        guarded("onClick", [&] { click(); });
    }
    propagate(event);
    observe(event);
}

// An ancestor with _propagate off still hears the touch but ends the climb. For a button in A in
// B, with A's off, A hears it and B does not.
void Widget::propagate(const TouchEvent& event) {
    if (!_propagate) return;
    for (Node* node = parent(); node; node = node->parent()) {
        auto* widget = dynamic_cast<Widget*>(node);
        if (!widget) continue;
        guarded("intercept touch", [&] { widget->interceptTouch(event, *this); });
        if (!widget->_propagate) break;
    }
}

void Widget::observe(const TouchEvent& event) {
    if (auto observer = touchObserver()) guarded("touch observer", [&] { observer(event, *this); });
}

}  // namespace ondavel
