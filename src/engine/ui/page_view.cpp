/*
 * Keeps a list of pages laid out in a row inside the scroll view's inner container, plus the index
 * of the current one. Changes to the list go through layoutPages, which sizes the pages and the
 * container, and then the view is put back on the current page. A finished drag arrives in
 * released, which picks a target page and hands it to scrollToPage. The list holds references
 * while the container owns the nodes, so forgetGone runs before the list is used.
 */
#include "engine/ui/page_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"

namespace ondavel {

PageView::PageView() : ScrollView(ScrollDirection::horizontal) {}

// The page list and the turn callback are not copied: afterClone rebuilds the list from the copy's
// own children, and the copy starts without a callback.
PageView::PageView(const PageView& o) : ScrollView(o), _current(o._current) {}

void PageView::afterClone() {
    ScrollView::afterClone();
    _pages.clear();
    for (const auto& child : inner().children()) _pages.emplace_back(child.get());
}

void PageView::place(std::unique_ptr<Node> page, size_t index) {
    forgetGone();
    index = std::min(index, _pages.size());
    Node& added = inner().add(std::move(page));
    _pages.insert(_pages.begin() + static_cast<std::ptrdiff_t>(index), Ref<Node>(added));
    // afterClone reads the page order back from the child order, so the two have to agree after an
    // insert in the middle.
    for (size_t i = index + 1; i < _pages.size(); ++i) _pages[i]->setZOrder(_pages[i]->zOrder());
    // With page 1 current, an insert at 0 makes it page 2. The index changes without a callback,
    // since the same page stays in view; a first page leaves it at 0.
    if (_pages.size() > 1 && index <= _current) ++_current;  // the page shown stays shown
    layoutPages();
}

void PageView::removePage(size_t index) {
    forgetGone();
    if (index >= _pages.size()) return;
    Node* page = _pages[index].get();
    _pages.erase(_pages.begin() + static_cast<std::ptrdiff_t>(index));
    page->removeFromParent();
    layoutPages();
    // Removing page 0 while page 2 is current makes the index 1, still the same page. Removing the
    // current page keeps the index, so the next page moves in, or the new last one after clamping
    // in scrollToPage.
    if (index < _current) setCurrent(_current - 1);
    scrollToPage(_current, 0);
}

std::unique_ptr<Node> PageView::detachPage(size_t index) {
    forgetGone();
    if (index >= _pages.size()) return nullptr;
    Node* page = _pages[index].get();
    _pages.erase(_pages.begin() + static_cast<std::ptrdiff_t>(index));
    std::unique_ptr<Node> taken = page->detach();
    layoutPages();
    if (index < _current) setCurrent(_current - 1);
    scrollToPage(_current, 0);
    return taken;
}

void PageView::removeAllPages() {
    forgetGone();
    auto pages = std::move(_pages);
    // A moved-from vector has no guaranteed content, so it is cleared before layoutPages reads it.
    _pages.clear();
    for (auto& page : pages) page->removeFromParent();
    layoutPages();
    setCurrent(0);
}

void PageView::forgetGone() const {
    // A page can be destroyed or moved to another parent without this class being told; both cases
    // drop out here.
    std::erase_if(_pages, [this](const Ref<Node>& page) { return !page || page->parent() != &inner(); });
}

std::vector<Node*> PageView::pages() const {
    forgetGone();
    std::vector<Node*> out;
    out.reserve(_pages.size());
    for (const auto& page : _pages) out.push_back(page.get());
    return out;
}

void PageView::layoutPages() {
    forgetGone();
    const Size view = size();
    for (size_t i = 0; i < _pages.size(); ++i) {
        _pages[i]->setSize(view);
        placeBox(*_pages[i], static_cast<float>(i) * view.width, 0);
    }
    setInnerSize({view.width * static_cast<float>(_pages.size()), view.height});
    // A running drag or scroll is left alone, so a layout does not pull the content from under it.
    if (!dragging() && !autoScrolling()) scrollTo({-static_cast<float>(_current) * view.width, 0}, 0);
}

void PageView::setCurrent(size_t index) {
    const size_t last = _pages.empty() ? 0 : _pages.size() - 1;
    index = std::min(index, last);
    if (index == _current) return;
    _current = index;
    // The callback runs on a copy, so it may replace itself, and it already sees the new index.
    if (auto fn = _onTurn) guarded("onPageTurn", [&] { fn(_current); });
}

void PageView::scrollToPage(size_t index, double seconds) {
    forgetGone();
    setCurrent(index);
    scrollTo({-static_cast<float>(_current) * size().width, 0}, seconds);
}

void PageView::released(Vec2 velocity) {
    const float width = size().width;
    if (width <= 0 || _pages.empty()) return;
    // Where the content is, in pages: a flick goes on to the next page that way, a drag must pass the share.
    const float at = -innerPosition().x / width;
    const float moved = at - static_cast<float>(_current);
    long target = static_cast<long>(_current);
    // At 1.25 pages a leftward flick gives floor + 1 = 2 and a rightward one ceil - 1 = 1. Without
    // a flick, being 0.3 past the current page turns one page and 1.6 past turns two.
    if (velocity.x < -kFlickSpeed)
        target = static_cast<long>(std::floor(at)) + 1;
    else if (velocity.x > kFlickSpeed)
        target = static_cast<long>(std::ceil(at)) - 1;
    else if (moved > kTurnShare)
        target += std::max(1L, std::lround(moved));
    else if (moved < -kTurnShare)
        target -= std::max(1L, std::lround(-moved));
    // The target is signed because it can reach -1 before this clamp; the empty check above keeps
    // the upper bound from falling below 0.
    target = std::clamp(target, 0L, static_cast<long>(_pages.size()) - 1);
    scrollToPage(static_cast<size_t>(target));
}

}  // namespace ondavel
