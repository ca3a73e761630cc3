#pragma once

#include <functional>

#include "engine/core/lifetime.h"
#include "engine/platform/input.h"
#include "engine/scene/node.h"

namespace ondavel {

class TouchListener;

// The base of every control: a node that can hear touches, be disabled, take the keyboard focus, and pass the
// touches it hears on to the widgets around it. Plain widgets ignore touches until `setTouchEnabled(true)`; the
// controls turn it on. Opacity and colour cascade to the children.
class Widget : public Node {
public:
    using TouchCallback = std::function<void(const TouchEvent&, Widget&)>;

    Widget();
    ~Widget() override;
    ONDAVEL_CLONEABLE(Widget)

    // --- Touch
    // While a widget is not touch-enabled, or not enabled, none of its listeners hear touches.
    void setTouchEnabled(bool on);
    bool touchEnabled() const { return _touchEnabled; }
    // A disabled widget also shows it (a control dims or swaps to its disabled image).
    void setEnabled(bool on);
    bool enabled() const { return _enabled; }
    // When on (the default), the touches this widget claims reach no one behind it.
    void setSwallowTouches(bool on);
    bool swallowTouches() const { return _swallow; }
    // When on (the default), the widgets this one sits in see its touches too: a scroll view takes a drag over.
    void setPropagateTouch(bool on) { _propagate = on; }
    bool propagateTouch() const { return _propagate; }
    // True while a touch that began on it is down inside it.
    bool highlighted() const { return _highlighted; }

    // Called when a touch that began inside ends inside and was not cancelled. Replaces the previous callback.
    void onClick(std::function<void()> fn) { _onClick = std::move(fn); }
    // Called on every phase of every touch the widget hears. Replaces the previous callback.
    void onTouch(TouchCallback fn) { _onTouch = std::move(fn); }
    // Called after every touch event any widget handles (the application logs taps with it); none clears it.
    static void setTouchObserver(TouchCallback fn);

    // The listener through which this widget hears touches, for an overlay to pass a touch on to it.
    TouchListener& touchListener();
    bool hasFocus() const;

protected:
    Widget(const Widget& other);
    void onEnter() override;
    void onExit() override;

    // The highlight or the enabled state changed: a control updates its look.
    virtual void onStateChanged() {}
    void setHighlighted(bool on);

    // A control's own reaction to its touches, before the callbacks. `touchBegan` returning false declines the touch.
    virtual bool touchBegan(const TouchEvent& /*event*/) { return true; }
    virtual void touchMoved(const TouchEvent& /*event*/) {}
    virtual void touchEnded(const TouchEvent& /*event*/) {}
    virtual void touchCancelled(const TouchEvent& /*event*/) {}
    // A touch heard by `sender`, a widget inside this one, that propagates.
    virtual void interceptTouch(const TouchEvent& /*event*/, Widget& /*sender*/) {}
    // The mouse wheel over the widget; true when it used it, else the wheel goes on to those behind.
    virtual bool wheelScrolled(const WheelEvent& /*event*/) { return false; }

    // The keyboard focus: a focused widget gets every key and all typed text.
    virtual void onFocusGained() {}
    virtual void onFocusLost() {}
    virtual void onKey(const KeyEvent& /*event*/) {}
    virtual void onTextInput(const TextInputEvent& /*event*/) {}
    virtual void onTextEditing(const TextEditingEvent& /*event*/) {}

private:
    friend class KeyDispatcher;
    bool handleBegan(const TouchEvent& event);
    void handle(const TouchEvent& event);
    void propagate(const TouchEvent& event);
    void observe(const TouchEvent& event);

    bool _touchEnabled = false;
    bool _enabled = true;
    bool _swallow = true;
    bool _propagate = true;
    bool _highlighted = false;
    std::function<void()> _onClick;
    TouchCallback _onTouch;
    Ref<TouchListener> _listener;
};

}  // namespace ondavel
