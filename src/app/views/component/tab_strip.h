#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/types.h"

namespace ondavel {

class Node;
class Widget;

// A row of tab buttons copied from a template: one per label, left to right from the template's place with `gap`
// between them, one marked at a time. The template is a touchable widget with a text `labelName` and, when the tab
// is marked, a visible `imgSelected` (an `imgNormal` shows otherwise). A tap marks its tab and then tells the
// owner its position (1 first), even when it was marked already; the owner decides what a repeated tap does.
class TabStrip {
public:
    static constexpr const char* SELECTED = "imgSelected";
    static constexpr const char* NORMAL = "imgNormal";

    // `itemTemplate` stays where it is, hidden; the tabs are added beside it to its parent.
    TabStrip(Node& itemTemplate, std::string labelName, float gap);

    // Replaces the tabs with one per label, none marked.
    void setTabs(const std::vector<std::string>& labels);
    void onTap(std::function<void(int position)> fn) { _onTap = std::move(fn); }
    // Marks the tab at `position`; a position of no tab marks none.
    void select(int position);
    // 0 when none is marked.
    int selected() const { return _selected; }
    int count() const { return static_cast<int>(_items.size()); }
    // The tab at `position` (1 first), or none.
    Widget* item(int position) const;

private:
    Node& _template;
    std::string _labelName;
    float _gap;
    std::vector<Widget*> _items;
    int _selected = 0;
    std::function<void(int)> _onTap;
};

}  // namespace ondavel
