#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/views/component/group_button.h"
#include "engine/ui/panel.h"

namespace ondavel {

// A row or a column of buttons of which exactly one is selected, each optionally tied to a content page that shows
// only while its button is selected. A touch that ends on a button selects it.
class RadioGroup : public Panel {
public:
    static constexpr int DIRECTION_HORIZONTAL = 1;
    static constexpr int DIRECTION_VERTICAL = 2;
    using Handler = std::function<void(int newIndex, int oldIndex)>;
    using ButtonClass = std::function<std::unique_ptr<GroupButton>(const GroupButtonParams& entry)>;

    struct Params {
        // Builds each button; none builds RadioButtons.
        ButtonClass buttonClass;
        std::vector<GroupButtonParams> buttons;
        // Left to right, or top to bottom.
        int direction = DIRECTION_HORIZONTAL;
        float space = 4;
        // The picture of an entry that names none.
        std::string buttonImage;
        Handler handler;
        // 1-based.
        int selectedIndex = 1;
    };

    // Fewer buttons than `selectedIndex` is a programming error.
    explicit RadioGroup(Params params);

    // Ties each page to the button of the same place; a page shows only while its button is selected.
    void setPages(const std::vector<Node*>& pages);
    int getSelectedIndex() const { return _selectedIndex; }
    GroupButton* getSelectedButton() const { return _selected; }
    const std::vector<GroupButton*>& getButtons() const { return _buttons; }
    // An index of no button is a programming error ("index in invalid").
    void setSelectedIndex(int index);

private:
    void layout();

    Params _params;
    std::vector<GroupButton*> _buttons;
    GroupButton* _selected = nullptr;
    int _selectedIndex = 1;
};

}  // namespace ondavel
