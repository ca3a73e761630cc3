/*
 * Sends markup through the parser alone, then through labels with and without a text width, and
 * last through a label given the escaped text. The labels are locals, built afresh for each input,
 * while the frames go into the engine's cache once and serve all later inputs.
 */
#include "fuzz/markup_case.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"
#include "lib/rich_text/label_parser.h"

namespace ondavel::test {
namespace {

void check(bool condition, const char* promise) {
    if (condition) return;
    std::fprintf(stderr, "markup case: %s\n", promise);
    std::abort();
}

// The rect and the original size agree, so the frame counts as untrimmed.
void addFrame(const std::string& name, float width, float height) {
    auto frame = std::make_shared<SpriteFrame>();
    frame->rect = {0, 0, width, height};
    frame->originalSize = {width, height};
    engine().frames().add(name, std::move(frame));
}

// Walks the rows and compares them with the label's children. As each element must hang under the
// label, a differing count means a child missing from the rows or an element listed twice.
void checkLayout(const HTMLLabel& label) {
    check(!std::isnan(label.getContentWidth()) && label.getContentWidth() >= 0, "the content width is a width");
    size_t elements = 0;
    for (const auto& row : label.getElements()) {
        for (const auto& element : row) {
            check(element.node.get() != nullptr, "every element of the layout is alive");
            check(element.node->parent() == &label, "every element hangs under its label");
            ++elements;
        }
    }
    check(elements == label.childCount(), "the layout holds every child");
}

}  // namespace

void prepareMarkupFrames() {
    addFrame("a.png", 40, 24);
    for (const char* name : {"b_001.png", "b_002.png", "b_003.png"}) addFrame(name, 16, 16);
}

void runMarkupCase(std::string_view markup) {
    for (const LabelRun& run : LabelParser::parse(markup))
        check(!run.content || !run.content->empty(), "no run is made of empty text");

    HTMLLabel line({.text = std::string(markup)});
    checkLayout(line);
    HTMLLabel rows({.textWidth = 300, .space = 2, .text = std::string(markup)});
    checkLayout(rows);

    HTMLLabel literal({.text = HTMLLabel::escape(markup)});
    checkLayout(literal);
    // Even empty markup must leave one row, as front() needs it; that row then holds no elements.
    const auto& row = literal.getElements().front();
    // Must come before the look at the first element. The cast to a Text reference throws if the
    // one run became another kind of node, which also ends the run.
    check(row.size() == (markup.empty() ? 0u : 1u), "escaped text is one run");
    if (!markup.empty())
        check(dynamic_cast<const Text&>(*row.front().node).text() == markup, "escaped text shows as it stands");
}

}  // namespace ondavel::test
