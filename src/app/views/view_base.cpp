/*
 * Builds the node tree that screens and windows share: a hidden black mask far below the other
 * children, then the layout that a process-wide loader makes from a file. Child lookups walk that
 * layout depth first, and a required part that is missing ends in a ProgramError. The loader has
 * to be set before a view with a layout file is constructed, since an empty loader counts as a
 * failed load.
 */
#include "app/views/view_base.h"

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/ui/panel.h"

namespace ondavel {
namespace {

ViewBase::LayoutLoader& layoutLoader() {
    static ViewBase::LayoutLoader loader;
    return loader;
}

constexpr int kMaskZOrder = -1000;

}  // namespace

void ViewBase::setLayoutLoader(LayoutLoader loader) {
    layoutLoader() = std::move(loader);
}

ViewBase::ViewBase(std::string_view uiFile) {
    const Size display = displaySize();
    auto mask = make<Panel>();
    mask->setName("pnlMask");
    mask->setSize(display);
    mask->setAnchor({0.5F, 0.5F});
    mask->setBackgroundColor(Color4{0, 0, 0, 255});
    mask->setOpacity(MASK_OPACITY);
    mask->setTouchEnabled(true);
    mask->setVisible(false);
    _mask = &add(std::move(mask), kMaskZOrder);
    if (!uiFile.empty()) createUINode(uiFile);
}

ViewBase::~ViewBase() = default;

Size ViewBase::displaySize() const {
    // Without an engine the size falls back to 1024 x 576, so a view can be measured before one
    // exists.
    return Engine::exists() ? engine().designSize() : Size{1024, 576};
}

Node* ViewBase::seekChild(Node* parent, std::string_view name) {
    if (!parent) return nullptr;
    if (parent->name() == name) return parent;
    for (const auto& child : parent->children())
        if (Node* found = seekChild(child.get(), name)) return found;
    return nullptr;
}

void ViewBase::throwMissingChild(const Node& parent, std::string_view name) {
    // The nearest named ancestor says which layout it was.
    const Node* named = &parent;
    while (named && named->name().empty()) named = named->parent();
    throw ProgramError(fmt::format("the layout under \"{}\" lacks {} or holds another kind of node by that name",
                                   named ? named->name() : std::string(), name));
}

Node* ViewBase::getUIChild(std::string_view name) const {
    return _uiNode ? seekChild(_uiNode, name) : nullptr;
}

void ViewBase::createUINode(std::string_view uiFile) {
    // The old layout goes before the loader runs, so a failed load leaves the view with no layout,
    // and node pointers looked up earlier must not be kept across this call.
    if (_uiNode) {
        _uiNode->removeFromParent();
        _uiNode = nullptr;
    }
    std::unique_ptr<Node> node = layoutLoader() ? layoutLoader()(uiFile) : nullptr;
    require(node != nullptr, fmt::format("ViewBase:createUINode() - load ui node from file \"{}\" failed", uiFile));
    node->setAnchor({0.5F, 0.5F});
    // The file name stands in for a missing root name, which lets throwMissingChild say which
    // layout lacks the part.
    if (node->name().empty()) node->setName(std::string(uiFile));
    _uiNode = &add(std::move(node), 0);
    if (auto* panel = dynamic_cast<Panel*>(_uiNode)) panel->doLayout();
}

void ViewBase::updateLayoutSize() {
    if (!_uiNode) return;
    _uiNode->setSize(displaySize());
    if (auto* panel = dynamic_cast<Panel*>(_uiNode)) panel->doLayout();
}

void ViewBase::enableMask(bool on, uint8_t opacity) {
    _mask->setVisible(on);
    _mask->setOpacity(opacity);
}

void ViewBase::onExit() {
    _modelListeners.renew();
}

}  // namespace ondavel
