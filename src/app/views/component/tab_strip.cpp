#include "app/views/component/tab_strip.h"

#include "app/views/view_base.h"
#include "engine/ui/widget.h"

namespace ondavel {

TabStrip::TabStrip(ChangeHandler onChange) : _onChange(std::move(onChange)) {}

void TabStrip::add(Widget& tab) {
    const size_t index = _tabs.size();
    _tabs.push_back(&tab);
    tab.setTouchEnabled(true);
    tab.onClick([this, index] { select(index); });
    if (Node* selected = ViewBase::seekChild(&tab, "imgSelected")) selected->setVisible(_current == index);
}

void TabStrip::select(size_t index) {
    if (index >= _tabs.size()) return;
    mark(index);
    if (_current == index) return;
    _current = index;
    if (_onChange) _onChange(index);
}

void TabStrip::setCurrent(size_t index) {
    if (index >= _tabs.size()) return;
    _current = index;
    mark(index);
}

void TabStrip::mark(size_t index) {
    for (size_t i = 0; i < _tabs.size(); ++i)
        if (Node* selected = ViewBase::seekChild(_tabs[i], "imgSelected")) selected->setVisible(i == index);
}

}  // namespace ondavel
