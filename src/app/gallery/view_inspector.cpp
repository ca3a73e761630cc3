/*
 * Walks the visible nodes below a view and collects a line of text for each fault found. The path,
 * the window frame and the clipping state travel down the walk in a Place, copied at each node, so
 * what a node sets reaches its descendants but not its siblings. Text gets further checks on its
 * wording, its size and its position.
 */
#include "app/gallery/view_inspector.h"

#include <optional>
#include <regex>

#include <fmt/format.h>

#include "app/script/node_lookup.h"
#include "app/utils/text_table.h"
#include "app/views/view_base.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace ondavel {
namespace {

// Boxes are sums of floats: a hair over the edge is not over it.
constexpr float kSlack = 1;

// With a slack of 1, a box reaching x = 1281 still fits a screen that ends at 1280, while one
// reaching 1281.5 does not.
bool holds(const Rect& outer, const Rect& inner) {
    return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
           inner.minY() >= outer.minY() - kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

// A zero side of the area means no limit on that side: text of 180 x 60 in an area of 200 x 0 is
// compared by width alone and passes.
bool larger(Size text, Size area) {
    return (area.width > 0 && text.width > area.width + kSlack) ||
           (area.height > 0 && text.height > area.height + kSlack);
}

std::string describe(const Rect& box) {
    return fmt::format("({:.0f}, {:.0f}, {:.0f} x {:.0f})", box.x, box.y, box.width, box.height);
}

// The whole text must match and needs at least one underscore part: SHOP_TITLE counts as a key,
// VIP does not.
bool looksLikeKey(const std::string& text) {
    static const std::regex upperSnake("[A-Z][A-Z0-9]*(_[A-Z0-9]+)+");
    return std::regex_match(text, upperSnake);
}

// Searches anywhere in the text: "%05d", "%.2f", "{}" and "{0}" are found, while "{name}" or a "%"
// at the very end is not.
bool hasPlaceholder(const std::string& text) {
    static const std::regex placeholder(R"(%[-+ #0]*[0-9]*(\.[0-9]+)?[sdifuxXc]|\{[0-9]*\})");
    return std::regex_search(text, placeholder);
}

// The text a node lays out and the area it was given, for the nodes that set text.
struct LaidOut {
    Size text;
    Size area;
};

// A button's title is measured against the whole button, the other two against their label's own
// dimensions. Other nodes yield nothing, which ends checkText after the wording checks.
std::optional<LaidOut> laidOut(Node& node) {
    if (auto* label = dynamic_cast<Label*>(&node)) return LaidOut{label->textSize(), label->dimensions()};
    if (auto* text = dynamic_cast<Text*>(&node)) return LaidOut{text->label().textSize(), text->label().dimensions()};
    if (auto* button = dynamic_cast<Button*>(&node)) return LaidOut{button->titleLabel().textSize(), button->size()};
    return std::nullopt;
}

bool missingPicture(Node& node) {
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) return sprite->frame() == nullptr;
    if (auto* image = dynamic_cast<ImageView*>(&node)) return image->picture().empty();
    return false;
}

bool clips(Node& node) {
    return node.clipsChildren() || dynamic_cast<ClippingNode*>(&node) != nullptr;
}

}  // namespace

struct ViewInspector::Place {
    std::string path;
    // The frame of the window, when it has one.
    std::optional<Rect> frame;
    // Inside a clipping node: its cut is all that shows.
    bool clipped = false;
};

// The table is kept by reference and must outlive the inspector; the screen rectangle is copied.
ViewInspector::ViewInspector(const TextTable& texts, Rect screen) : _texts(texts), _screen(screen) {}

std::vector<std::string> ViewInspector::inspect(ViewBase& view) const {
    std::vector<std::string> faults;
    Place place{view.name()};
    // A frame without area is left out, since any text would seem to run out of it; only the
    // screen then bounds the texts.
    if (const Node* frame = view.windowFrame(); frame && frame->size().width > 0 && frame->size().height > 0)
        place.frame = frame->worldBox();
    for (const auto& child : view.children()) visit(*child, place, faults);
    return faults;
}

void ViewInspector::visit(Node& node, const Place& parent, std::vector<std::string>& faults) const {
    // Returning here skips the whole subtree, so children of a hidden node are not inspected
    // either.
    if (!node.visible()) return;
    Place place = parent;
    // An unnamed node appears under its class name, so the path has no empty step.
    place.path += "/" + (node.name().empty() ? className(node) : node.name());
    const Rect box = node.worldBox();

    if (missingPicture(node)) faults.push_back(fmt::format("{}: shows no picture (a missing frame?)", place.path));
    if (auto* widget = dynamic_cast<Widget*>(&node);
        widget && widget->touchEnabled() && widget->enabled() && !place.clipped && !holds(_screen, box))
        faults.push_back(fmt::format("{}: a control off the screen at {}", place.path, describe(box)));
    if (auto text = shownText(node); text && !text->empty()) checkText(node, *text, place, faults);

    // Set only after the node's own checks, so a clipping node itself is still held to the screen
    // and only its descendants are exempt.
    if (clips(node)) place.clipped = true;
    for (const auto& child : node.children()) visit(*child, place, faults);
}

void ViewInspector::checkText(Node& node, const std::string& text, const Place& place,
                              std::vector<std::string>& faults) const {
    // The table catches known keys of any shape; the pattern also catches a key that is absent
    // from the table.
    if (_texts.has(text) || looksLikeKey(text))
        faults.push_back(fmt::format("{}: shows the text key \"{}\"", place.path, text));
    if (hasPlaceholder(text)) faults.push_back(fmt::format("{}: shows a placeholder in \"{}\"", place.path, text));

    const auto laid = laidOut(node);
    if (!laid) return;
    // Comes before the clipping return because text must fit its own area even inside a clipping
    // node.
    if (larger(laid->text, laid->area))
        faults.push_back(fmt::format("{}: \"{}\" needs {:.0f} x {:.0f}, more than its {:.0f} x {:.0f}", place.path,
                                     text, laid->text.width, laid->text.height, laid->area.width, laid->area.height));
    if (place.clipped) return;
    const Rect box = node.worldBox();
    if (!holds(_screen, box))
        faults.push_back(fmt::format("{}: \"{}\" runs off the screen at {}", place.path, text, describe(box)));
    else if (place.frame && !holds(*place.frame, box))
        faults.push_back(fmt::format("{}: \"{}\" runs out of its window at {}", place.path, text, describe(box)));
}

}  // namespace ondavel
