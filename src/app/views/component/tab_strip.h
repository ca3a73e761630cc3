#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace ondavel {

class Widget;

// A row of tabs of which one is current. A tab is a widget whose child "imgSelected" marks it. A touch on a tab marks
// that tab alone and, when it is not the current one, makes it current and tells `onChange`; a touch on the current
// tab only marks it again. The strip is kept by the window that holds the tabs and must not outlive them.
class TabStrip {
public:
    using ChangeHandler = std::function<void(size_t index)>;

    explicit TabStrip(ChangeHandler onChange);

    // Adds a tab at the next index and listens to its touches.
    void add(Widget& tab);
    // Chooses the tab at `index` as a touch on it does; an index past the strip changes nothing.
    void select(size_t index);
    // Makes `index` current and marks it without telling `onChange`: the window's first tab.
    void setCurrent(size_t index);
    // None before a tab was chosen.
    std::optional<size_t> current() const { return _current; }
    size_t size() const { return _tabs.size(); }

private:
    void mark(size_t index);

    ChangeHandler _onChange;
    std::vector<Widget*> _tabs;
    std::optional<size_t> _current;
};

}  // namespace ondavel
