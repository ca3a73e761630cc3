#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/page_view.h"

namespace ondavel {

// An endless carousel of pages: past the last page comes the first again, and before the first the last. With more
// than two pages the page view holds just three slots, the current page between its two neighbours, and moves pages
// in and out of them after each turn; the carousel keeps the pages that are out of the slots alive. With one or two
// pages every page has a slot and nothing wraps.
class CustomPageView : public PageView {
public:
    // Which way the last turn went: LEFT towards the next page, RIGHT towards the previous one.
    enum class TouchDirection { NONE = 0, LEFT = 1, RIGHT = 2 };
    using TurnHandler = std::function<void(CustomPageView& view, Node& page)>;

    explicit CustomPageView(Size size = {100, 100});

    // Pages are added before the carousel goes on the stage; it then keeps them.
    template <class T>
    T& addCustomPage(std::unique_ptr<T> page) {
        T& ref = *page;
        keep(std::unique_ptr<Node>(std::move(page)));
        return ref;
    }
    const std::vector<Node*>& getCustomPages() const { return _pages; }
    // 1-based into getCustomPages().
    size_t getCurCustomPageIndex() const { return _current; }
    void removeAllCustomPages();
    // Called after each turn with the page now shown.
    void setPageTurnedHandler(TurnHandler handler) { _onTurned = std::move(handler); }
    void toNextPage();
    void toPrePage();

protected:
    void onEnter() override;
    void onExit() override;
    void update(double dt) override;
    bool touchBegan(const TouchEvent& event) override;
    void touchEnded(const TouchEvent& event) override;
    void touchCancelled(const TouchEvent& event) override;
    void interceptTouch(const TouchEvent& event, Widget& sender) override;

private:
    // A new page, listed and kept.
    void keep(std::unique_ptr<Node> page);
    // Keeps a page that leaves its slot.
    void park(std::unique_ptr<Node> page);
    // Gives a kept page over to a slot.
    std::unique_ptr<Node> take(Node* page);
    void pageTurned();
    void noteTouch(const TouchEvent& event);
    size_t leftOf(size_t index) const { return index == 1 ? _pages.size() : index - 1; }
    size_t rightOf(size_t index) const { return index == _pages.size() ? 1 : index + 1; }

    std::vector<Node*> _pages;
    // The pages that have no slot now.
    std::vector<std::unique_ptr<Node>> _kept;
    size_t _current = 1;
    TouchDirection _direction = TouchDirection::NONE;
    TurnHandler _onTurned;
    bool _turnPending = false;
    bool _moving = false;
    std::optional<Vec2> _touchFrom;
    std::optional<Vec2> _touchTo;
    bool _touchBeganInside = false;
};

}  // namespace ondavel
