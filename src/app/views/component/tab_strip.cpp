/*
 * Keeps a list of tab widgets and the index of the chosen one. Touches and `select` share one path
 * that marks the tab and reports a change, while `setCurrent` chooses silently. Each tab's handler
 * holds the strip's address and the tab's index, so the strip must stay in place while its tabs
 * can be touched.
 */
#include "app/views/component/tab_strip.h"

#include "app/views/view_base.h"
#include "engine/core/error.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace ondavel {

TabStrip::TabStrip(ChangeHandler onChange) : _onChange(std::move(onChange)) {}

void TabStrip::add(Widget& tab) {
    const size_t index = _tabs.size();
    _tabs.push_back(&tab);
    tab.setTouchEnabled(true);
    tab.onClick([this, index] { select(index); });
    // Without a current tab the index is one past the end, which matches no tab, so all show their
    // normal look.
    mark(_current.value_or(_tabs.size()));
}

void TabStrip::fill(Node& itemTemplate, std::string_view labelName, float gap, const std::vector<std::string>& labels) {
    require(dynamic_cast<Widget*>(&itemTemplate) != nullptr, "TabStrip: the tab template is no widget");
    require(itemTemplate.parent() != nullptr, "TabStrip: the tab template has no parent");
    itemTemplate.setVisible(false);
    for (Widget* tab : _tabs) tab->removeFromParent();
    _tabs.clear();
    _current.reset();
    Vec2 place = itemTemplate.position();
    for (const std::string& label : labels) {
        auto copy = cloneTemplate(itemTemplate);
        auto& tab = dynamic_cast<Widget&>(*copy);
        copy->setVisible(true);
        copy->setPosition(place);
        // With the template at x = 100, a width of 80 and a gap of 10, the copies stand at 100,
        // 190 and 280.
        place.x += itemTemplate.size().width + gap;
        if (auto* text = ViewBase::findChild<Text>(copy.get(), labelName)) text->setText(label);
        itemTemplate.parent()->addChild(std::move(copy));
        add(tab);
    }
}

void TabStrip::select(size_t index) {
    if (index >= _tabs.size()) return;
    mark(index);
    if (_current == index) return;
    // Set before the handler runs, so `current()` already gives the new tab there.
    _current = index;
    if (_onChange) _onChange(index);
}

void TabStrip::setCurrent(size_t index) {
    if (index >= _tabs.size()) return;
    _current = index;
    mark(index);
}

void TabStrip::mark(size_t index) {
    for (size_t i = 0; i < _tabs.size(); ++i) {
        if (Node* selected = ViewBase::seekChild(_tabs[i], SELECTED)) selected->setVisible(i == index);
        if (Node* normal = ViewBase::seekChild(_tabs[i], NORMAL)) normal->setVisible(i != index);
    }
}

}  // namespace ondavel
