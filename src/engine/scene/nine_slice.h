#pragma once

#include <memory>
#include <string_view>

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
    void setCapInsets(Rect capInsets) { _capInsets = capInsets; }
    Rect capInsets() const { return _capInsets; }

protected:
    NineSlice(const NineSlice&) = default;
    void draw(Renderer& renderer, const Mat3& world) override;

private:
    std::shared_ptr<SpriteFrame> _frame;
    Rect _capInsets;
};

}  // namespace ondavel
