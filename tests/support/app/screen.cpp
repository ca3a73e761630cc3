/*
 * Acts on a view as a player would and reads back what it shows. Nodes are looked up by name,
 * touched at the centre of their world box, and each tap or typed text is followed by a frame of a
 * sixtieth of a second, so that the view can react before the test looks.
 */
#include "support/app/screen.h"

#include <set>
#include <stdexcept>
#include <string>

#include "app/app.h"
#include "app/views/component/notify_layer.h"
#include "app/views/component/tip.h"
#include "engine/engine.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/key_dispatcher.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"
#include "support/touches.h"

namespace ondavel::test {
Node& part(const ViewBase& view, std::string_view name) {
    Node* found = ViewBase::seekChild(const_cast<ViewBase*>(&view), name);
    if (!found) throw std::runtime_error("the view has no " + std::string(name));
    return *found;
}

void tapOn(const Node& node) {
    const Rect box = node.worldBox();
    tap({box.x + box.width / 2, box.y + box.height / 2});
    run(1.0 / 60);
}

void typeInto(const ViewBase& view, std::string_view name, const std::string& text) {
    auto& box = part<EditBox>(view, name);
    tapOn(box);
    if (!box.editing()) throw std::runtime_error("the box " + std::string(name) + " did not take the keyboard");
    // Backspace deletes what stands before the cursor, so the cursor goes to the end first,
    // wherever the tap put it.
    engine().keys().dispatch(KeyEvent{.key = Key::end});
    // The length is read once, before the first deletion shortens the text.
    for (size_t i = box.length(); i > 0; --i) engine().keys().dispatch(KeyEvent{.key = Key::backspace});
    engine().keys().dispatch(TextInputEvent{text});
    engine().keys().blur();
    run(1.0 / 60);
}

std::vector<std::string> tips(double within) {
    constexpr double frame = 1.0 / 60;
    std::vector<std::string> texts;
    // A tip can stay up for many frames; remembering it keeps its text from being listed again.
    std::set<const Tip*> seen;
    for (double waited = 0;; waited += frame) {
        for (const auto& child : viewMgr().notifyLayer().children())
            if (auto* tip = dynamic_cast<const Tip*>(child.get()); tip && seen.insert(tip).second)
                texts.push_back(tip->label().getString());
        // The time check follows the scan, so with `within` at 0 the tips already up are returned
        // and the engine is not stepped.
        if (waited >= within) return texts;
        engine().step(frame);
    }
}

std::string textsUnder(Node& node) {
    std::string out;
    if (auto* text = dynamic_cast<Text*>(&node)) out += text->text();
    for (const auto& child : node.children()) out += textsUnder(*child);
    return out;
}

std::vector<std::string> rowTexts(const ViewBase& view, std::string_view list) {
    std::vector<std::string> out;
    for (Node* row : part<ListView>(view, list).items()) out.push_back(textsUnder(*row));
    return out;
}

}  // namespace ondavel::test
