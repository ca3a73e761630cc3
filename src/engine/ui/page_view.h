#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace ondavel {

// Pages side by side, each the size of the view, one shown at a time. A drag further than kTurnShare of a page, or
// a flick, turns to the next or the previous page; a shorter one springs back.
class PageView : public ScrollView {
public:
    static constexpr float kTurnShare = 0.25F;
    // Design units a second that turn a page however short the drag.
    static constexpr float kFlickSpeed = 300;
    static constexpr double kTurnSeconds = 0.3;

    PageView();
    ONDAVEL_CLONEABLE(PageView)

    template <class T>
    T& addPage(std::unique_ptr<T> page) {
        T& ref = *page;
        place(std::unique_ptr<Node>(std::move(page)), _pages.size());
        return ref;
    }
    // Puts `page` before the page at `index` (at the end when past it).
    template <class T>
    T& insertPage(std::unique_ptr<T> page, size_t index) {
        T& ref = *page;
        place(std::unique_ptr<Node>(std::move(page)), index);
        return ref;
    }
    // An index past the end is ignored.
    void removePage(size_t index);
    // Takes the page out alive, as `removePage` does, and hands it over (a carousel that moves its pages between
    // slots); none past the end.
    std::unique_ptr<Node> detachPage(size_t index);
    void removeAllPages();
    std::vector<Node*> pages() const;
    size_t pageCount() const { return pages().size(); }

    size_t currentPageIndex() const { return _current; }
    // Turns to the page (the last one when past it) in `seconds`; 0 jumps.
    void scrollToPage(size_t index, double seconds = kTurnSeconds);
    // Called whenever the current page changes, by a drag or from code. Replaces the previous callback.
    void onPageTurn(std::function<void(size_t index)> fn) { _onTurn = std::move(fn); }

protected:
    PageView(const PageView& other);
    void afterClone() override;
    void released(Vec2 velocity) override;
    void geometryChanged() override { layoutPages(); }
    bool wheelScrolled(const WheelEvent& /*event*/) override { return false; }

private:
    void place(std::unique_ptr<Node> page, size_t index);
    void layoutPages();
    void forgetGone() const;
    void setCurrent(size_t index);

    mutable std::vector<Ref<Node>> _pages;
    size_t _current = 0;
    std::function<void(size_t)> _onTurn;
};

}  // namespace ondavel
