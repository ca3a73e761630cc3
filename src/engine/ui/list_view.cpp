/*
 * Keeps an ordered list of items beside the scroll view's inner container, which holds them as
 * children, and lines them up along one axis. Adding, removing and changing the margin or gravity
 * end in `refreshView`, which sizes the container to the items and then places them. Since an item
 * can also leave the container by other ways, `forgetGone` runs before the list is relied on, so
 * that indexes count only items still there.
 */
#include "engine/ui/list_view.h"

#include <algorithm>

#include "engine/core/error.h"

namespace ondavel {

// Any direction but horizontal becomes vertical, since the layout runs along one axis.
ListView::ListView(ScrollDirection direction)
    : ScrollView(direction == ScrollDirection::horizontal ? direction : ScrollDirection::vertical) {}

// The items are left out, as their references point at the other list's nodes; `afterClone` fills
// them in from the copied children.
ListView::ListView(const ListView& o)
    : ScrollView(o),
      _margin(o._margin),
      _gravity(o._gravity),
      _template(o._template ? o._template->clone() : nullptr) {}

void ListView::afterClone() {
    ScrollView::afterClone();
    // Items are kept in list order among the inner container's children, so the copy's children are its items.
    _items.clear();
    for (const auto& child : inner().children()) _items.emplace_back(child.get());
}

void ListView::setItemsMargin(float margin) {
    _margin = margin;
    refreshView();
}

void ListView::setGravity(ListGravity gravity) {
    _gravity = gravity;
    refreshView();
}

void ListView::setItemTemplate(std::unique_ptr<Node> item) {
    _template = std::move(item);
}

Node& ListView::pushBackDefaultItem() {
    return insertDefaultItem(_items.size());
}

Node& ListView::insertDefaultItem(size_t index) {
    require(_template != nullptr, "ListView: no item template to copy");
    return insertItem(_template->clone(), index);
}

void ListView::place(std::unique_ptr<Node> item, size_t index) {
    forgetGone();
    // Cut down after the purge: with 5 entries of which 2 are gone, pushing back asks for 5 and
    // gets 3.
    index = std::min(index, _items.size());
    Node& added = inner().add(std::move(item));
    // The new child joins the container after the others whatever its index. With equal z orders,
    // C put at 1 in A, B gives the children A, B, C, and the loop below moves B behind C.
    _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(index), Ref<Node>(added));
    // Those after it come again, so that drawing order, and a copy's order, follow the list.
    for (size_t i = index + 1; i < _items.size(); ++i) _items[i]->setZOrder(_items[i]->zOrder());
    refreshView();
}

void ListView::removeItem(size_t index) {
    forgetGone();
    if (index >= _items.size()) return;
    // Taken before the erase, which destroys the reference.
    Node* item = _items[index].get();
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
    item->removeFromParent();
    refreshView();
}

void ListView::removeLastItem() {
    forgetGone();
    if (!_items.empty()) removeItem(_items.size() - 1);
}

void ListView::removeAllItems() {
    forgetGone();
    // The list is already empty while the items leave, and it is laid out after the last one.
    auto items = std::move(_items);
    _items.clear();
    for (auto& item : items) item->removeFromParent();
    refreshView();
}

void ListView::forgetGone() const {
    std::erase_if(_items, [this](const Ref<Node>& item) { return !item || item->parent() != &inner(); });
}

std::vector<Node*> ListView::items() const {
    forgetGone();
    std::vector<Node*> out;
    out.reserve(_items.size());
    for (const auto& item : _items) out.push_back(item.get());
    return out;
}

Node* ListView::itemAt(size_t index) const {
    forgetGone();
    return index < _items.size() ? _items[index].get() : nullptr;
}

std::optional<size_t> ListView::index(const Node& item) const {
    forgetGone();
    for (size_t i = 0; i < _items.size(); ++i)
        if (_items[i].get() == &item) return i;
    return std::nullopt;
}

void ListView::refreshView() {
    forgetGone();
    const bool vertical = direction() == ScrollDirection::vertical;
    float length = 0;
    for (size_t i = 0; i < _items.size(); ++i) {
        const Rect box = _items[i]->boundingBox();
        // Margins count only between items: heights 30 and 50 with a margin of 10 make 90.
        length += (vertical ? box.height : box.width) + (i > 0 ? _margin : 0);
    }
    setInnerSize(vertical ? Size{size().width, length} : Size{length, size().height});

    const Size content = innerSize();
    // A room of 200 and an extent of 80 give 0, 60 or 120 for start, center and end.
    auto across = [this](float room, float extent) {
        switch (_gravity) {
            case ListGravity::start: return 0.0F;
            case ListGravity::center: return (room - extent) / 2;
            case ListGravity::end: return room - extent;
        }
        return 0.0F;
    };
    // A vertical list fills downwards from its top edge, as y grows upwards: in a content height
    // of 90, boxes of 30 and 50 with a margin of 10 land at 60 and 0.
    float along = vertical ? content.height : 0;
    for (const auto& item : _items) {
        const Rect box = item->boundingBox();
        if (vertical) {
            along -= box.height;
            placeBox(*item, across(content.width, box.width), along);
            along -= _margin;
        } else {
            // The top of a row is its start.
            placeBox(*item, along, content.height - box.height - across(content.height, box.height));
            along += box.width + _margin;
        }
    }
}

}  // namespace ondavel
