#pragma once

#include <string>

#include "engine/core/lifetime.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {

class ScrollView;

// A rich-text label at the top of a scroll area, `left` units in from its left edge. The area's content grows to
// hold a taller label and never shrinks back, so a shorter text shown after a long one sits at the top of the same
// tall area. The notice board, the user agreement and the customer-service window show their texts this way.
class RichTextScroll {
public:
    // The label's font size and colours come from `params`; its wrap width is the area's width less `left` and
    // `right`.
    RichTextScroll(ScrollView& area, HTMLLabelParams params, float left, float right);

    // Shows `markup` and scrolls back to its top.
    void setText(std::string markup);
    // Null once the area is gone.
    HTMLLabel* label() const { return _label.get(); }

private:
    Ref<ScrollView> _area;
    Ref<HTMLLabel> _label;
    float _left;
};

}  // namespace ondavel
