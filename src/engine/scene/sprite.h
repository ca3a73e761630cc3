#pragma once

#include <memory>
#include <string_view>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace ondavel {

struct SpriteFrame;

// A picture: a trimmed atlas frame or a whole texture file. Its size is the frame's untrimmed size in design units;
// the trimmed part is drawn where it was cut from.
class Sprite : public Node {
public:
    Sprite();
    // A frame name known to the frame cache (its atlas loads on demand), else an image file on the search paths.
    // An unknown name leaves the sprite empty, with one error line.
    explicit Sprite(std::string_view frameOrFile);
    explicit Sprite(std::shared_ptr<SpriteFrame> frame);
    ONDAVEL_CLONEABLE(Sprite)

    bool setFrame(std::string_view frameOrFile);
    void setFrame(std::shared_ptr<SpriteFrame> frame);
    const std::shared_ptr<SpriteFrame>& frame() const { return _frame; }

    // Mirrors the picture inside the sprite's box, without moving the box.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool flippedX() const { return _flipX; }
    bool flippedY() const { return _flipY; }
    void setBlendMode(BlendMode blend) { _blend = blend; }
    BlendMode blendMode() const { return _blend; }

    // Stretches the picture to the new size (setFrame resets it to the frame's).
    void setSize(Size size) override;
    using Node::setSize;

protected:
    Sprite(const Sprite&) = default;
    void draw(Renderer& renderer, const Mat3& world) override;

private:
    void layoutQuad();

    std::shared_ptr<SpriteFrame> _frame;
    // The quad in local space, remade when the frame, the flips or the size change.
    Vec2 _corners[4] = {};
    Vec2 _uvs[4] = {};
    bool _stale = true;
    bool _flipX = false;
    bool _flipY = false;
    BlendMode _blend = BlendMode::normal;
};

}  // namespace ondavel
