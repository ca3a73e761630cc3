#pragma once

#include "app/views/arena/arena_rule_view_name.h"
#include "app/views/component/popup_view.h"

namespace ondavel {

class HTMLLabel;

// The arena's rules in a framed window, scrolling when they are longer than it; a touch outside closes it.
class ArenaRuleView : public PopupView {
public:
    static constexpr const char* UI_FILE = "ui/arena_rule_view.csb";
    static constexpr Size SIZE{900, 400};
    static constexpr float FONT_SIZE = 20;
    static constexpr float TEXT_MARGIN = 30;
    static constexpr float ROW_SPACE = 14;
    static constexpr const char* RULE_KEY = "arena_1";

    explicit ArenaRuleView(NoParams params = {});
    void onCreate() override;

    const HTMLLabel* content() const { return _content; }

private:
    HTMLLabel* _content = nullptr;
};

}  // namespace ondavel
