#include "engine/scene/clipping_node.h"

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace ondavel {

ClippingNode::ClippingNode(std::unique_ptr<Node> stencil) {
    replaceStencil(std::move(stencil));
}

ClippingNode::ClippingNode(const ClippingNode& other)
    : Node(other),
      _stencil(other._stencil ? other._stencil->clone() : nullptr),
      _inverted(other._inverted),
      _alphaThreshold(other._alphaThreshold) {}

void ClippingNode::replaceStencil(std::unique_ptr<Node> stencil) {
    require(!stencil || stencil->parent() == nullptr, "ClippingNode::setStencil() - the stencil already has a parent");
    if (_stencil) {
        if (_stencil->isRunning()) _stencil->exitAsRoot();
        // It may be what called us (an action or a timer of the stencil): let it live out the frame.
        if (Engine::exists()) engine().bury(std::move(_stencil));
        _stencil.reset();
    }
    _stencil = std::move(stencil);
    if (_stencil && isRunning()) _stencil->enterAsRoot();
}

void ClippingNode::onEnter() {
    // The stencil hangs under no parent, so it enters the stage as a root of its own.
    if (_stencil) _stencil->enterAsRoot();
}

void ClippingNode::onExit() {
    if (_stencil) _stencil->exitAsRoot();
}

void ClippingNode::visit(Renderer& renderer, const Mat3& parentWorld, uint8_t parentOpacity, Color3 parentColor) {
    if (!visible() || !_stencil) return Node::visit(renderer, parentWorld, parentOpacity, parentColor);
    renderer.beginStencilMask(_alphaThreshold);
    // The mask takes the stencil's own alpha, whatever this node's opacity.
    _stencil->visit(renderer, parentWorld * localTransform(), 255, colors::white);
    renderer.endStencilMask(_inverted);
    Node::visit(renderer, parentWorld, parentOpacity, parentColor);
    renderer.popStencil();
}

}  // namespace ondavel
