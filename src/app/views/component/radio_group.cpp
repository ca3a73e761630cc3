/*
 * Builds the buttons, lays them out in a line and moves the selection between them. A finished
 * touch and a direct call both go through `setSelectedIndex`, which updates the old and new
 * button, their pages and the stored index before it calls a handler. Indexes are 1-based, while
 * `_buttons` is 0-based.
 */
#include "app/views/component/radio_group.h"

#include <algorithm>

#include "app/views/component/radio_button.h"
#include "engine/core/error.h"

namespace ondavel {

RadioGroup::RadioGroup(Params params) : _params(std::move(params)), _selectedIndex(_params.selectedIndex) {
    require(_params.selectedIndex >= 1 && _params.buttons.size() >= static_cast<size_t>(_params.selectedIndex),
            "RadioGroup: fewer buttons than the selected index");
    if (!_params.buttonClass)
        _params.buttonClass = [](const GroupButtonParams& entry) { return std::make_unique<RadioButton>(entry); };
    int index = 0;
    for (GroupButtonParams entry : _params.buttons) {
        if (entry.image.empty()) entry.image = _params.buttonImage;
        auto& button = add(_params.buttonClass(entry), 0);
        button.index = ++index;
        button.data = std::move(entry);
        Ref<RadioGroup> group = this;
        button.onTouch([group](const TouchEvent& event, Widget& sender) {
            auto& pressed = static_cast<GroupButton&>(sender);
            // Selecting runs a handler that may destroy the group or this button, so both are held
            // by references that turn null, and the button is checked again before its own touch
            // handling.
            Ref<GroupButton> alive = &pressed;
            if (group && event.phase == TouchPhase::ended) group->setSelectedIndex(pressed.index);
            if (alive) pressed.touchEvent(event.phase);
        });
        _buttons.push_back(&button);
    }
    layout();
    // `_selected` is still null, so this first call is not taken for a repeat: it marks the button
    // and calls the handler during construction, with both indexes equal, such as (1, 1).
    setSelectedIndex(_params.selectedIndex);
}

void RadioGroup::layout() {
    const bool row = _params.direction != DIRECTION_VERTICAL;
    float along = 0;
    float across = 0;
    for (GroupButton* button : _buttons) {
        const Size s = button->size();
        // The gap is also counted after the last button: three 100 wide with a space of 4 give
        // 312.
        along += (row ? s.width : s.height) + _params.space;
        across = std::max(across, row ? s.height : s.width);
    }
    setSize(row ? Size{along, across} : Size{across, along});
    setAnchor({0, 0});
    float at = row ? 0 : along;
    for (GroupButton* button : _buttons) {
        const Size s = button->size();
        if (row) {
            placeBox(*button, at, 0);
            at += s.width + _params.space;
        } else {
            // y grows upwards, so a column starts at the top: three buttons 40 high with a space
            // of 4 start at 132 and land at 92, 48 and 4.
            at -= s.height;
            placeBox(*button, 0, at);
            at -= _params.space;
        }
    }
}

void RadioGroup::setPages(const std::vector<Node*>& pages) {
    for (size_t i = 0; i < pages.size() && i < _buttons.size(); ++i) {
        if (!pages[i]) continue;
        _buttons[i]->setPage(pages[i]);
        pages[i]->setVisible(_buttons[i] == _selected);
    }
}

void RadioGroup::setSelectedIndex(int index) {
    require(index >= 1 && static_cast<size_t>(index) <= _buttons.size(), "index in invalid");
    GroupButton* button = _buttons[static_cast<size_t>(index) - 1];
    if (button == _selected) return;
    if (GroupButton* previous = _selected) {
        previous->setZOrder(0);
        previous->setSelected(false);
        if (Node* page = previous->getPage()) page->setVisible(false);
    }
    button->setZOrder(1);
    button->setSelected(true);
    if (Node* page = button->getPage()) page->setVisible(true);
    _selected = button;
    const int oldIndex = _selectedIndex;
    _selectedIndex = button->index;
    // A button's own handler replaces the group's. The copy outlives the group if the handler
    // destroys it.
    const Handler handler = button->data.handler ? button->data.handler : _params.handler;
    if (handler) guarded("radio group", [&] { handler(_selectedIndex, oldIndex); });
}

}  // namespace ondavel
