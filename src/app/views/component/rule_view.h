#pragma once

#include "app/views/component/rule_view_name.h"
#include "app/views/view_base.h"

namespace ondavel {

class Button;
class HTMLLabel;
class ListView;
class Text;

// The rules of a feature: a title and a scrolling rich-text body over the dimmed mask, closed by its close button
// only.
class RuleView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/rule_view.csb";
    static constexpr float CONTENT_FONT_SIZE = 20;
    static constexpr float CONTENT_WIDTH = 340;
    // A longer title shrinks to fit between the frame's corners.
    static constexpr float TITLE_MAX_WIDTH = 360;

    explicit RuleView(RuleViewParams params);
    void onCreate() override;

    // The body, or none without content.
    const HTMLLabel* content() const { return _content; }

private:
    RuleViewParams _params;
    HTMLLabel* _content = nullptr;
};

}  // namespace ondavel
