#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/ui/scroll_view.h"

namespace ondavel {

// A scrolling list that places its items itself, in several columns (or, scrolling sideways, several rows). Items
// are added and the margins set before it goes on the stage; it lays them out once, on the first frame there, and
// an item added later is not placed.
class CustomListView : public ScrollView {
public:
    enum class Direction { NONE = 0, VERTICAL = 1, HORIZONTAL = 2 };

    struct Params {
        Direction dir = Direction::VERTICAL;
        // Items a row when vertical, a column when horizontal.
        int column = 1;
        // The clip region.
        Size size;
        // The outer margin on x and y.
        Vec2 outerPadding{};
    };

    explicit CustomListView(const Params& params);

    template <class T>
    T& addItem(std::unique_ptr<T> item) {
        T& ref = *item;
        place(std::unique_ptr<Node>(std::move(item)));
        return ref;
    }
    const std::vector<Ref<Node>>& items() const { return _items; }
    void setItemMargin(float marginX, float marginY);
    // Called with the item a tap ends on (not a drag).
    void setItemClickedHandler(std::function<void(Node& target)> handler) { _onClicked = std::move(handler); }
    // Moves the content by the offset over `time` seconds; the vertical offset stops at either end of the content.
    void scrollView(double time, float offsetX, float offsetY);
    Widget& getContainer() const { return inner(); }
    // The item last tapped, 0-based; none before the first tap.
    std::optional<size_t> selectedIndex() const { return _selected; }

protected:
    void onEnter() override;
    bool touchBegan(const TouchEvent& event) override;
    void touchEnded(const TouchEvent& event) override;
    void interceptTouch(const TouchEvent& event, Widget& sender) override;

private:
    void place(std::unique_ptr<Node> item);
    void layoutVertical();
    void layoutHorizontal();
    std::optional<size_t> itemAt(Vec2 world) const;
    void select(std::optional<size_t> index);

    Params _params;
    float _marginX = 0;
    float _marginY = 0;
    std::vector<Ref<Node>> _items;
    std::function<void(Node&)> _onClicked;
    std::optional<size_t> _selected;
    std::optional<size_t> _pressed;
    bool _laidOut = false;
};

}  // namespace ondavel
