/*
 * Shows a long row of pages through at most three slots, recentring after each turn. Entering the
 * stage moves pages from the kept list into slots, and a turn reported by the base class only sets
 * a flag. The update acts on that flag once dragging and scrolling are over, then pageTurned finds
 * the page shown, swaps one outer page and calls the handler. Each listed page is owned either by
 * the kept list or by a slot, so pages move between them through park and take.
 */
#include "app/views/component/custom_page_view.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace ondavel {

CustomPageView::CustomPageView(Size size) {
    setSize(size);
    // The turn is handled once the page view has come to rest on the new slot.
    onPageTurn([this](size_t) {
        // Slot changes made by this class itself run with _moving set, so they are not mistaken
        // for a turn.
        if (!_moving) _turnPending = true;
    });
}

void CustomPageView::keep(std::unique_ptr<Node> page) {
    _pages.push_back(page.get());
    _kept.push_back(std::move(page));
}

void CustomPageView::park(std::unique_ptr<Node> page) {
    if (page) _kept.push_back(std::move(page));
}

std::unique_ptr<Node> CustomPageView::take(Node* page) {
    auto it = std::find_if(_kept.begin(), _kept.end(), [&](const auto& kept) { return kept.get() == page; });
    require(it != _kept.end(), "CustomPageView: a page that is neither kept nor in a slot");
    std::unique_ptr<Node> taken = std::move(*it);
    _kept.erase(it);
    return taken;
}

void CustomPageView::onEnter() {
    PageView::onEnter();
    // A second entry finds its page list empty (it let the pages go on leaving) and keeps the slots it has.
    if (_pages.empty()) return;
    _moving = true;
    if (_pages.size() > 2) {
        // With five pages and the first current, the slots receive pages 5, 1 and 2, and the view
        // jumps to the middle one without animation.
        for (size_t index : {leftOf(_current), _current, rightOf(_current)}) addPage(take(_pages[index - 1]));
        scrollToPage(1, 0);
    } else {
        for (Node* page : _pages) addPage(take(page));
    }
    _moving = false;
    _turnPending = false;
}

void CustomPageView::onExit() {
    _kept.clear();
    // The list holds plain pointers, so it is emptied along with the pages that are destroyed
    // here.
    _pages.clear();
    PageView::onExit();
}

void CustomPageView::removeAllCustomPages() {
    _moving = true;
    removeAllPages();
    _moving = false;
    _kept.clear();
    _pages.clear();
    _direction = TouchDirection::NONE;
    _current = 1;
    _turnPending = false;
}

void CustomPageView::toNextPage() {
    // Set before scrolling, so pageTurned uses this direction instead of working one out from the
    // last touch.
    _direction = TouchDirection::LEFT;
    scrollToPage(currentPageIndex() + 1);
}

void CustomPageView::toPrePage() {
    _direction = TouchDirection::RIGHT;
    if (currentPageIndex() > 0) scrollToPage(currentPageIndex() - 1);
}

void CustomPageView::update(double dt) {
    PageView::update(dt);
    if (_turnPending && !dragging() && !autoScrolling()) {
        _turnPending = false;
        pageTurned();
    }
}

void CustomPageView::pageTurned() {
    const size_t slot = currentPageIndex();
    logInfo("cur page index = {}", slot);
    const std::vector<Node*> slots = pages();
    if (slot >= slots.size()) return;
    Node* shown = slots[slot];
    // Coming to rest on the page that was already current is no turn, so neither the slots nor the
    // handler are touched.
    if (_current >= 1 && _current <= _pages.size() && _pages[_current - 1] == shown) return;
    if (_direction == TouchDirection::NONE && _touchFrom && _touchTo) {
        // A touch from x 200 to x 120 gives -80 and counts as LEFT. One that began outside the
        // view gives no direction.
        _direction = !_touchBeganInside                ? TouchDirection::NONE
                     : _touchTo->x - _touchFrom->x > 0 ? TouchDirection::RIGHT
                                                       : TouchDirection::LEFT;
    }
    auto found = std::find(_pages.begin(), _pages.end(), shown);
    require(found != _pages.end(), "cannot find current page index");
    // Both for wrapping carousels and for those of one or two pages, the index follows the page shown.
    _current = static_cast<size_t>(found - _pages.begin()) + 1;
    if (_pages.size() > 2 && _direction != TouchDirection::NONE) {
        _moving = true;
        if (_direction == TouchDirection::LEFT) {
            // Going left from page 1 of five, slots 5, 1, 2 become 1, 2, 3. Parking comes before
            // taking because with three pages the page leaving on one side is the very one that
            // returns on the other.
            park(detachPage(0));
            addPage(take(_pages[rightOf(_current) - 1]));
        } else {
            park(detachPage(2));
            insertPage(take(_pages[leftOf(_current) - 1]), 0);
        }
        // The shown page is back in the middle slot, leaving a neighbour on both sides for the
        // next turn.
        scrollToPage(1, 0);
        _moving = false;
    }
    _direction = TouchDirection::NONE;
    if (auto handler = _onTurned) guarded("page turned", [&] { handler(*this, *shown); });
}

void CustomPageView::noteTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        _touchFrom = event.position;
        _touchTo.reset();
        _touchBeganInside = hitTest(event.position);
    } else if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled) {
        _touchTo = event.position;
    }
}

bool CustomPageView::touchBegan(const TouchEvent& event) {
    noteTouch(event);
    return PageView::touchBegan(event);
}

void CustomPageView::touchEnded(const TouchEvent& event) {
    noteTouch(event);
    PageView::touchEnded(event);
}

void CustomPageView::touchCancelled(const TouchEvent& event) {
    noteTouch(event);
    PageView::touchCancelled(event);
}

void CustomPageView::interceptTouch(const TouchEvent& event, Widget& sender) {
    noteTouch(event);
    PageView::interceptTouch(event, sender);
}

}  // namespace ondavel
