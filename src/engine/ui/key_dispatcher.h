#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/platform/input.h"

namespace ondavel {

class Widget;

// Hands key presses and releases to listeners, higher priority first; among equal priorities the one added last
// hears first, so the window opened last answers Back first. A listener that returns true consumes the key. A
// focused widget (the edit box) takes every key, and the text typed, before any listener and keeps them. Listeners
// whose owner is gone are dropped, those whose owner is paused (off the stage) are passed over. Listeners may add or
// remove listeners, and move the focus, while a key is being dispatched.
class KeyDispatcher {
public:
    using Handler = std::function<bool(const KeyEvent&)>;

    KeyDispatcher();
    ~KeyDispatcher();
    KeyDispatcher(const KeyDispatcher&) = delete;
    KeyDispatcher& operator=(const KeyDispatcher&) = delete;

    ListenerId listen(const Lifetime& owner, Handler handler, int priority = 0);
    void remove(ListenerId id);

    // True when someone consumed the key.
    bool dispatch(const KeyEvent& event);
    // Typed text and input-method compositions go to the focused widget alone; true when there was one.
    bool dispatch(const TextInputEvent& event);
    bool dispatch(const TextEditingEvent& event);

    // Moves the focus to `widget`; the widget that had it hears focusLost first.
    void focus(Widget& widget);
    // Ends the focus, if any.
    void blur();
    // The focused widget, if it is still on the stage.
    Widget* focused();

private:
    struct Entry {
        ListenerId id;
        LifeToken owner;
        Handler handler;
        int priority;
        bool removed = false;
    };

    std::vector<std::shared_ptr<Entry>> _entries;  // in the order they hear
    ListenerId _lastId = 0;
    Ref<Widget> _focused;
};

}  // namespace ondavel
