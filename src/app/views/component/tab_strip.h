#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondavel {

class Node;
class Widget;

// A row of tabs of which one is current: the layout's own tab widgets (`add`), or copies of a row template, one per
// label (`fill`). A tab's child "imgSelected" shows while it is marked and "imgNormal", when it has one, while it is
// not. A touch on a tab marks that tab alone and, when it is not the current one, makes it current and tells
// `onChange`; a touch on the current tab only marks it again. The strip is kept by the window that holds the tabs and
// must not outlive them.
class TabStrip {
public:
    static constexpr const char* SELECTED = "imgSelected";
    static constexpr const char* NORMAL = "imgNormal";
    using ChangeHandler = std::function<void(size_t index)>;

    explicit TabStrip(ChangeHandler onChange);

    // Adds a tab at the next index and listens to its touches.
    void add(Widget& tab);
    // Replaces every tab with copies of `itemTemplate` (a widget), one per label, left to right from the template's
    // place with `gap` between them, each with its text child `labelName` set to the label. The template stays where
    // it is, hidden. No tab is current afterwards.
    void fill(Node& itemTemplate, std::string_view labelName, float gap, const std::vector<std::string>& labels);
    // Chooses the tab at `index` as a touch on it does; an index past the strip changes nothing.
    void select(size_t index);
    // Makes `index` current and marks it without telling `onChange`: the window's first tab.
    void setCurrent(size_t index);
    // None before a tab was chosen.
    std::optional<size_t> current() const { return _current; }
    size_t size() const { return _tabs.size(); }
    // The tab at `index`, or none.
    Widget* item(size_t index) const { return index < _tabs.size() ? _tabs[index] : nullptr; }

private:
    void mark(size_t index);

    ChangeHandler _onChange;
    std::vector<Widget*> _tabs;
    std::optional<size_t> _current;
};

}  // namespace ondavel
