#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace ondavel {

struct SpriteFrame;

// A frame stretched to any size by its nine parts: the corners keep their size, the edges stretch along one axis
// and the centre along both. `capInsets` is the centre rectangle in the frame's untrimmed design units, measured
// from its top-left corner; an empty one means the middle third each way.
class NineSlice : public Node {
public:
    NineSlice(std::string_view frameOrFile, Rect capInsets = {});
    NineSlice(std::shared_ptr<SpriteFrame> frame, Rect capInsets = {});
    ONDAVEL_CLONEABLE(NineSlice)

    void setFrame(std::shared_ptr<SpriteFrame> frame);
    bool setFrame(std::string_view frameOrFile);
    const std::shared_ptr<SpriteFrame>& frame() const { return _frame; }
    void setCapInsets(Rect capInsets);
    Rect capInsets() const { return _capInsets; }
    // The size to stretch to; setFrame resets it to the frame's untrimmed size. Corners shrink evenly when it is
    // smaller than they are.
    void setSize(Size size) override;
    using Node::setSize;

protected:
    NineSlice(const NineSlice&) = default;
    void draw(Renderer& renderer, const Mat3& world) override;

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };
    void layoutQuads();

    std::shared_ptr<SpriteFrame> _frame;
    Rect _capInsets;
    // Up to nine quads in local space, remade when the frame, the insets or the size change.
    std::vector<std::array<Corner, 4>> _quads;
    bool _stale = true;
};

}  // namespace ondavel
