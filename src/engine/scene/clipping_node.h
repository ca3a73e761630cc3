#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace ondavel {

// Cuts its children to the shape of a stencil node (a sprite, a DrawNode, any subtree), drawn in this node's space
// into a mask and not on screen. Inverted, the children show only outside the shape. Pixels of the stencil whose
// alpha is at most the threshold (0..1) leave the mask alone, so a sprite clips by its opaque part. Clipping nodes
// nest: an inner one keeps to the outer one's mask as well. Without a stencil the children are drawn uncut.
//
// The stencil belongs to this node but is not among its children: it is not found by name, nor touched, and it runs
// (actions, timers) while this node is on the stage.
class ClippingNode : public Node {
public:
    explicit ClippingNode(std::unique_ptr<Node> stencil = nullptr);
    ONDAVEL_CLONEABLE(ClippingNode)

    // Replaces the stencil and returns it; the previous one is destroyed at the end of the frame.
    template <class T>
    T& setStencil(std::unique_ptr<T> stencil) {
        T& ref = *stencil;
        replaceStencil(std::unique_ptr<Node>(std::move(stencil)));
        return ref;
    }
    void clearStencil() { replaceStencil(nullptr); }
    Node* stencil() const { return _stencil.get(); }

    void setInverted(bool inverted) { _inverted = inverted; }
    bool inverted() const { return _inverted; }
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    float alphaThreshold() const { return _alphaThreshold; }

    void visit(Renderer& renderer, const Mat3& parentWorld, uint8_t parentOpacity, Color3 parentColor) override;

protected:
    ClippingNode(const ClippingNode& other);
    void onEnter() override;
    void onExit() override;

private:
    void replaceStencil(std::unique_ptr<Node> stencil);

    std::unique_ptr<Node> _stencil;
    bool _inverted = false;
    float _alphaThreshold = 0;
};

}  // namespace ondavel
