#include "app/script/node_lookup.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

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
    return self && node.name() == name ? &node : nullptr;
}

}  // namespace

Node* findShownNode(std::string_view path) {
    Node* at = &engine().stage();
    while (at) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        if (name.empty()) return nullptr;
        at = frontMost(*at, name, false);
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
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace ondavel
