/*
 * Finds nodes on the stage by the names a script gives, and reads their text and class. A path is
 * walked one step at a time: each step is split into a name and an optional place, then searched
 * for at any depth below the node found before it. A plain name takes the front-most match, a
 * numbered one counts matches in tree order, and both searches skip a hidden node with its whole
 * subtree. The first step that finds nothing ends the walk with none.
 */
#include "app/script/node_lookup.h"

#include <charconv>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include <cxxabi.h>

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/text/bitmap_label.h"
#include "engine/text/label.h"
#include "engine/ui/bitmap_text.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

// Children drawn later come first, and a node's children (drawn over it) before the node itself.
Node* frontMost(Node& node, std::string_view name, bool self) {
    if (!node.visible()) return nullptr;
    const auto& children = node.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Node* found = frontMost(**it, name, true)) return found;
    // `self` is false only for the node a search starts from, so a step never matches its own
    // starting point: "list/list" needs a second `list` inside the first.
    return self && node.name() == name ? &node : nullptr;
}

// The shown nodes of a name below `node`, in tree order (a list's items top first).
void allShown(Node& node, std::string_view name, bool self, std::vector<Node*>& found) {
    if (!node.visible()) return;
    if (self && node.name() == name) found.push_back(&node);
    for (const auto& child : node.children()) allShown(*child, name, true, found);
}

// "name:N", the N-th (from 1) of its name, or a plain name (0).
std::pair<std::string_view, size_t> nameAndPlace(std::string_view step) {
    const size_t colon = step.rfind(':');
    if (colon == std::string_view::npos) return {step, 0};
    size_t place = 0;
    const std::string_view digits = step.substr(colon + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), place);
    // Anything but a whole positive number after the last colon leaves the step a plain name:
    // "row:2" gives "row" and 2, while "row:0", "row:2x" and "row:" keep the colon in the name.
    if (error != std::errc() || end != digits.data() + digits.size() || place == 0) return {step, 0};
    return {step.substr(0, colon), place};
}

}  // namespace

Node* findShownNode(std::string_view path) {
    Node* at = &engine().stage();
    while (at) {
        const size_t slash = path.find('/');
        const auto [name, place] = nameAndPlace(path.substr(0, slash));
        // Reached by "a//b", a trailing slash or ":2"; an empty name could otherwise match nodes
        // that have none.
        if (name.empty()) return nullptr;
        if (place > 0) {
            std::vector<Node*> found;
            allShown(*at, name, false, found);
            at = place <= found.size() ? found[place - 1] : nullptr;
        } else {
            // The walk never goes back: if the front-most "a" has no "b" below it, "a/b" gives
            // none even when another "a" has one.
            at = frontMost(*at, name, false);
        }
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return at;
}

std::optional<std::string> shownText(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->text();
    if (const auto* text = dynamic_cast<const Text*>(&node)) return text->text();
    if (const auto* button = dynamic_cast<const Button*>(&node)) return button->titleText();
    if (const auto* edit = dynamic_cast<const EditBox*>(&node)) return edit->text();
    if (const auto* bitmap = dynamic_cast<const BitmapLabel*>(&node)) return bitmap->text();
    if (const auto* bitmap = dynamic_cast<const BitmapText*>(&node)) return bitmap->label().text();
    // Rich text shows the texts of its runs, without the markup.
    if (const auto* rich = dynamic_cast<const HTMLLabel*>(&node)) {
        std::string shown;
        for (const auto& row : rich->getElements())
            for (const auto& element : row)
                if (const auto* run = dynamic_cast<const Text*>(element.node.get())) shown += run->text();
        return shown;
    }
    return std::nullopt;
}

std::string className(const Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free; when it
    // fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace ondavel
