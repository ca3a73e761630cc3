#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace ondavel {

// Where a list's items lie across it: `start` is the left of a vertical list and the top of a horizontal one.
enum class ListGravity { start, center, end };

// A scroll view whose items line up from the top (or the left), `itemsMargin` apart, and are laid out again whenever
// items come or go, or the view's size or direction changes; call `refreshView` after changing an item's size.
// Items are often copies of a template row. An index past the end is ignored.
class ListView : public ScrollView {
public:
    // Vertical or horizontal; a list does not scroll both ways.
    explicit ListView(ScrollDirection direction = ScrollDirection::vertical);
    ONDAVEL_CLONEABLE(ListView)

    void setItemsMargin(float margin);
    float itemsMargin() const { return _margin; }
    void setGravity(ListGravity gravity);
    ListGravity gravity() const { return _gravity; }

    // The row that `pushBackDefaultItem` and `insertDefaultItem` copy; kept off the stage.
    void setItemTemplate(std::unique_ptr<Node> item);
    const Node* itemTemplate() const { return _template.get(); }
    // Adds a copy of the template (a ProgramError when there is none) and returns it.
    Node& pushBackDefaultItem();
    Node& insertDefaultItem(size_t index);

    template <class T>
    T& pushBackItem(std::unique_ptr<T> item) {
        T& ref = *item;
        place(std::unique_ptr<Node>(std::move(item)), _items.size());
        return ref;
    }
    // Puts `item` before the item at `index` (at the end when past it).
    template <class T>
    T& insertItem(std::unique_ptr<T> item, size_t index) {
        T& ref = *item;
        place(std::unique_ptr<Node>(std::move(item)), index);
        return ref;
    }
    // Removed items are destroyed at the end of the frame.
    void removeItem(size_t index);
    void removeLastItem();
    void removeAllItems();

    std::vector<Node*> items() const;
    size_t itemCount() const { return items().size(); }
    // Null past the end.
    Node* itemAt(size_t index) const;
    std::optional<size_t> index(const Node& item) const;

    // Lays the items out now.
    void refreshView();

protected:
    ListView(const ListView& other);
    void afterClone() override;
    void geometryChanged() override { refreshView(); }

private:
    void place(std::unique_ptr<Node> item, size_t index);
    void forgetGone() const;

    float _margin = 0;
    ListGravity _gravity = ListGravity::start;
    std::unique_ptr<Node> _template;
    // In list order. An item taken out by other means than this list's drops out.
    mutable std::vector<Ref<Node>> _items;
};

}  // namespace ondavel
