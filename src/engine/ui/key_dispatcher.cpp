/*
 * Routes keys to the focused widget, or to the listeners when nothing has the focus; typed text
 * and compositions reach the focused widget alone. Removing a listener only marks its shared
 * entry, so a dispatch under way can pass it over, and the next listen() sweeps it out.
 */
#include "engine/ui/key_dispatcher.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/ui/widget.h"

namespace ondavel {

KeyDispatcher::KeyDispatcher() = default;

KeyDispatcher::~KeyDispatcher() = default;

ListenerId KeyDispatcher::listen(const Lifetime& owner, Handler handler, int priority) {
    std::erase_if(_entries, [](const auto& e) { return e->removed || !e->owner.alive(); });
    auto entry = std::make_shared<Entry>(Entry{++_lastId, owner.token(), std::move(handler), priority});
    // Before the first one of no higher priority: newest first among equals.
    auto at = std::find_if(_entries.begin(), _entries.end(), [&](const auto& e) { return e->priority <= priority; });
    // Keeps the list sorted: with priorities 5, 0, 0 a new 0 goes in at index 1, ahead of both
    // older ones.
    _entries.insert(at, std::move(entry));
    return _lastId;
}

void KeyDispatcher::remove(ListenerId id) {
    for (auto& entry : _entries)
        if (entry->id == id) entry->removed = true;
}

bool KeyDispatcher::dispatch(const KeyEvent& event) {
    if (Widget* widget = focused()) {
        guarded("key", [&] { widget->onKey(event); });
        return true;
    }
    const auto entries = _entries;  // the walk may change the list
    for (const auto& entry : entries) {
        // The copied list shares its entries, so a remove() made by an earlier handler already
        // counts here, while a listener added during the walk waits for the next key.
        if (entry->removed || entry->owner.held()) continue;
        bool consumed = false;
        guarded("key", [&] { consumed = entry->handler(event); });
        if (consumed) return true;
    }
    return false;
}

bool KeyDispatcher::dispatch(const TextInputEvent& event) {
    Widget* widget = focused();
    if (widget) guarded("text input", [&] { widget->onTextInput(event); });
    return widget != nullptr;
}

bool KeyDispatcher::dispatch(const TextEditingEvent& event) {
    Widget* widget = focused();
    if (widget) guarded("text editing", [&] { widget->onTextEditing(event); });
    return widget != nullptr;
}

void KeyDispatcher::focus(Widget& widget) {
    if (_focused.get() == &widget) return;
    blur();
    _focused = &widget;
    guarded("focus", [&] { widget.onFocusGained(); });
}

void KeyDispatcher::blur() {
    Widget* widget = _focused.get();
    // Cleared before the callback, so onFocusLost finds no focus left and a blur() from within it
    // does nothing more.
    _focused.reset();
    if (widget) guarded("focus", [&] { widget->onFocusLost(); });
}

Widget* KeyDispatcher::focused() {
    Widget* widget = _focused.get();
    // A widget that left the stage without saying so still loses its focus properly.
    if (widget && !widget->isRunning()) {
        blur();
        return nullptr;
    }
    return widget;
}

}  // namespace ondavel
