/*
 * Builds list rows and switches their lit look, with the row's own tag as the record of its state.
 * Both row and mark go through light, so frame, text colour and tag change together, and marked
 * needs to read only the tag.
 */
#include "app/views/component/drop_list.h"

#include "app/views/component/widget_factory.h"
#include "app/views/view_base.h"
#include "engine/ui/list_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"

namespace ondavel::dropList {
namespace {

// The frames' centres (160x44, their rims 14 in on every side).
constexpr Rect CAP_INSETS{14, 14, 132, 16};
constexpr Color3 ROW_COLOR{255, 243, 176};
constexpr Color3 CHOSEN_COLOR{255, 255, 255};
// The tag of a lit row.
constexpr int LIT_TAG = 1;

void light(Panel& row, bool on) {
    row.setBackgroundImage(on ? CHOSEN_FRAME : ROW_FRAME, CAP_INSETS);
    // This overwrites the tag, so a row cannot carry another value there.
    row.setTag(on ? LIT_TAG : 0);
    ViewBase::needChild<Text>(row, ROW_TEXT).setColor(on ? CHOSEN_COLOR : ROW_COLOR);
}

}  // namespace

std::unique_ptr<Panel> row(const std::string& name, const std::string& text, Size size, float fontSize) {
    auto made = make<Panel>();
    made->setName(name);
    made->setSize(size);
    made->setTouchEnabled(true);
    auto label =
        WidgetFactory::label({.text = text,
                              .fontSize = fontSize,
                              .widget = {.touch = false, .name = ROW_TEXT, .x = size.width / 2, .y = size.height / 2}});
    label->setAnchor({0.5F, 0.5F});
    made->add(std::move(label));
    // A new row starts unlit, which also gives it its frame and text colour.
    light(*made, false);
    return made;
}

void mark(ListView& list, const std::string& text) {
    // Items that are not panels are skipped, but each panel must have a ROW_TEXT child. Rows with
    // equal texts light together.
    for (Node* item : list.items())
        if (auto* shown = dynamic_cast<Panel*>(item))
            light(*shown, !text.empty() && ViewBase::needChild<Text>(*shown, ROW_TEXT).text() == text);
}

bool marked(const Panel& row) {
    return row.tag() == LIT_TAG;
}

}  // namespace ondavel::dropList
