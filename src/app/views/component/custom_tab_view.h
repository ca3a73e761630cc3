#pragma once

#include <optional>
#include <string>

#include "app/views/component/tab_view.h"

namespace ondavel {

class Panel;

// A tab window whose tabs stand in a column along the left of the content, as CustomButtons that keep their
// pressed look while selected.
class CustomTabView : public TabView {
public:
    static constexpr Size DEFAULT_SIZE{700, 370};
    static constexpr const char* DEFAULT_TITLE = "untitled";
    static constexpr const char* TAB_NORMAL = "common/tab_btn1_normal.png";
    static constexpr const char* TAB_SELECTED = "common/tab_btn1_selected.png";
    static constexpr float COLUMN_WIDTH = 69;
    static constexpr float COLUMN_EXTRA_HEIGHT = 20;

    // Unset parts take the defaults above: a column of CustomButtons 0 apart, in a window of DEFAULT_SIZE.
    struct Params {
        std::optional<Size> size;
        std::string title;
        bool showClose = true;
        bool isBlankClose = false;
        bool hideOther = false;
        RadioGroup::Params group;
    };

    explicit CustomTabView(Params params);

    Panel& getTabColumn() const { return *_column; }

protected:
    // Centres the tabs in their column.
    void doLayout() override;

private:
    Panel* _column = nullptr;
};

}  // namespace ondavel
