/*
 * Keeps a reference to each added item, sets all their positions in one pass after entering the
 * stage, and turns taps into a selection. The pass goes by rows or by columns, then sizes the
 * inner container to fit. A touch reaches the list either directly or through a widget item; both
 * paths store the pressed item at the start and select it only if the end falls on the same one.
 */
#include "app/views/component/custom_list_view.h"

#include <algorithm>

#include "engine/action/actions.h"
#include "engine/core/error.h"
#include "engine/ui/widget.h"

namespace ondavel {

CustomListView::CustomListView(const Params& params) : _params(params) {
    require(params.column >= 1, "CustomListView: fewer than one item a row");
    setSize({params.size.width + params.outerPadding.x, params.size.height + params.outerPadding.y});
    setDirection(params.dir == Direction::HORIZONTAL ? ScrollDirection::horizontal : ScrollDirection::vertical);
}

void CustomListView::place(std::unique_ptr<Node> item) {
    // The anchor fixes which corner the layouts place: top left in the vertical layout, top right
    // in the horizontal one.
    item->setAnchor(_params.dir == Direction::VERTICAL ? Vec2{0, 1} : Vec2{1, 1});
    if (auto* widget = dynamic_cast<Widget*>(item.get())) widget->setTouchEnabled(true);
    _items.emplace_back(&inner().add(std::move(item)));
}

void CustomListView::setItemMargin(float marginX, float marginY) {
    _marginX = marginX;
    _marginY = marginY;
}

void CustomListView::onEnter() {
    ScrollView::onEnter();
    if (_laidOut) return;
    after(0, [this] {
        _laidOut = true;
        // Entries that have become empty go first, because both layouts dereference every one, and
        // the horizontal layout also reads the first.
        std::erase_if(_items, [](const Ref<Node>& item) { return !item; });
        if (_items.empty()) return;
        if (_params.dir == Direction::VERTICAL) {
            layoutVertical();
        } else {
            layoutHorizontal();
        }
    });
}

void CustomListView::layoutVertical() {
    const auto column = static_cast<size_t>(_params.column);
    const float width = _params.size.width;
    const Vec2 pad = _params.outerPadding;
    float height = 0;
    // One item of each row is measured, the first, so with three columns these are items 0, 3, 6
    // and so on.
    for (size_t i = 0; i < _items.size(); i += column) height += _items[i]->size().height + _marginY;
    height = std::max(height, _params.size.height);
    // With a width of 300, three columns and a margin of 10, the step is 110, so a row's items
    // start 0, 110 and 220 right of the padding.
    const float step = width / static_cast<float>(column) + _marginX;
    float x = pad.x;
    float y = height - pad.y;
    for (size_t i = 0; i < _items.size(); ++i) {
        if (i % column == 0) {
            x = pad.x;
            // A row is as far below the last as the last item of that row is tall.
            if (i > 0) y -= _items[i - 1]->size().height + _marginY;
        } else {
            x += step;
        }
        _items[i]->setPosition(x, y);
    }
    setInnerSize({width + pad.x, height + pad.y});
}

void CustomListView::layoutHorizontal() {
    const auto column = static_cast<size_t>(_params.column);
    const Size first = _items[0]->size();
    const float clipHeight = _params.size.height;
    // Here x is the right edge of a column, as the items are anchored there, so it starts one item
    // width in. The first item's size sets the spacing for all.
    float x = first.width + _params.outerPadding.x;
    const float rowStep = first.height + _marginY;
    for (size_t i = 0; i < _items.size(); ++i) {
        const float y = clipHeight - static_cast<float>(i % column) * rowStep;
        if (i % column == 0 && i > 0) x += first.width + _marginX;
        _items[i]->setPosition(x, y);
    }
    setInnerSize({std::max(x, _params.size.width), clipHeight});
}

void CustomListView::scrollView(double time, float offsetX, float offsetY) {
    inner().stopAllActions();
    stopScroll();
    const float y = inner().position().y;
    // The lowest position the content may take: a 300 high view over 800 high content gives -500.
    // From -450, an offset of -100 would pass it and is cut to -50.
    const float minY = _params.size.height - inner().size().height;
    if (y + offsetY >= 0) offsetY = -y;
    if (y + offsetY <= minY) offsetY = minY - y;
    inner().runAction(moveBy(time, {offsetX, offsetY}));
}

std::optional<size_t> CustomListView::itemAt(Vec2 world) const {
    for (size_t i = 0; i < _items.size(); ++i)
        if (_items[i] && _items[i]->hitTest(world)) return i;
    return std::nullopt;
}

void CustomListView::select(std::optional<size_t> index) {
    if (!index || *index >= _items.size() || !_items[*index]) return;
    _selected = index;
    // The handler is copied before the call, so it may replace the stored one while it runs.
    if (auto handler = _onClicked) guarded("list item clicked", [&] { handler(*_items[*index]); });
}

bool CustomListView::touchBegan(const TouchEvent& event) {
    _pressed = itemAt(event.position);
    return ScrollView::touchBegan(event);
}

void CustomListView::touchEnded(const TouchEvent& event) {
    // Read before the base class handles the end of the touch, which may change the drag state.
    const bool tapped = !dragging();
    ScrollView::touchEnded(event);
    if (tapped && _pressed && itemAt(event.position) == _pressed) select(_pressed);
    _pressed.reset();
}

void CustomListView::interceptTouch(const TouchEvent& event, Widget& sender) {
    ScrollView::interceptTouch(event, sender);
    // A touch on a widget item: the item is the one that holds it.
    switch (event.phase) {
        case TouchPhase::began: _pressed = itemAt(event.position); break;
        case TouchPhase::ended:
            if (_pressed && itemAt(event.position) == _pressed) select(_pressed);
            _pressed.reset();
            break;
        case TouchPhase::cancelled: _pressed.reset(); break;
        case TouchPhase::moved: break;
    }
}

}  // namespace ondavel
