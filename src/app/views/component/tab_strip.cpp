#include "app/views/component/tab_strip.h"

#include "app/views/view_base.h"
#include "engine/core/error.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace ondavel {

TabStrip::TabStrip(Node& itemTemplate, std::string labelName, float gap)
    : _template(itemTemplate), _labelName(std::move(labelName)), _gap(gap) {
    require(dynamic_cast<Widget*>(&itemTemplate) != nullptr, "TabStrip: the tab template is no widget");
    require(itemTemplate.parent() != nullptr, "TabStrip: the tab template has no parent");
    _template.setVisible(false);
}

void TabStrip::setTabs(const std::vector<std::string>& labels) {
    for (Widget* item : _items) item->removeFromParent();
    _items.clear();
    _selected = 0;
    Vec2 place = _template.position();
    for (const std::string& label : labels) {
        auto copy = cloneTemplate(_template);
        auto* widget = dynamic_cast<Widget*>(copy.get());
        copy->setVisible(true);
        copy->setPosition(place);
        place.x += _template.size().width + _gap;
        if (auto* text = dynamic_cast<Text*>(ViewBase::seekChild(copy.get(), _labelName))) text->setText(label);
        const int position = static_cast<int>(_items.size()) + 1;
        widget->onClick([this, position] {
            select(position);
            if (_onTap) _onTap(position);
        });
        _items.push_back(widget);
        _template.parent()->addChild(std::move(copy));
    }
}

void TabStrip::select(int position) {
    _selected = item(position) ? position : 0;
    for (int i = 1; i <= count(); ++i) {
        Widget* tab = item(i);
        if (Node* mark = ViewBase::seekChild(tab, SELECTED)) mark->setVisible(i == _selected);
        if (Node* plain = ViewBase::seekChild(tab, NORMAL)) plain->setVisible(i != _selected);
    }
}

Widget* TabStrip::item(int position) const {
    if (position < 1 || position > count()) return nullptr;
    return _items[static_cast<size_t>(position - 1)];
}

}  // namespace ondavel
