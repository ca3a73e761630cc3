/*
 * Finds a node by name and taps the centre of its world box, then runs one frame so the view can
 * react; an unknown name throws.
 */
#include "support/app/taps.h"

#include <stdexcept>
#include <string>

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

}  // namespace ondavel::test
