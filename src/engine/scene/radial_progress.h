#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace ondavel {

struct SpriteFrame;

// A picture revealed by a percentage: clockwise from 12 o'clock around its centre (cooldowns, countdown rings), or
// as a bar filling from the left or from the bottom. Its size is the frame's untrimmed size; a set size stretches
// the picture. The sweep is measured on the box as if it were square, so 25 shows exactly its upper-right quarter.
class RadialProgress : public Node {
public:
    enum class Kind : uint8_t { radial, horizontalBar, verticalBar };

    RadialProgress() = default;
    explicit RadialProgress(std::shared_ptr<SpriteFrame> frame, Kind kind = Kind::radial);
    // A frame name or an image file, as for a Sprite; an unknown name leaves it empty, with one error line.
    explicit RadialProgress(std::string_view frameOrFile, Kind kind = Kind::radial);
    ONDAVEL_CLONEABLE(RadialProgress)

    void setFrame(std::shared_ptr<SpriteFrame> frame);
    bool setFrame(std::string_view frameOrFile);
    const std::shared_ptr<SpriteFrame>& frame() const { return _frame; }
    // 0 shows nothing, 100 the whole picture; values outside are held to that range.
    void setPercentage(float percentage);
    float percentage() const { return _percentage; }
    void setKind(Kind kind) { _kind = kind; }
    Kind kind() const { return _kind; }

protected:
    RadialProgress(const RadialProgress&) = default;
    void draw(Renderer& renderer, const Mat3& world) override;

private:
    std::shared_ptr<SpriteFrame> _frame;
    float _percentage = 0;
    Kind _kind = Kind::radial;
    std::vector<Vertex> _vertices;
    std::vector<uint16_t> _indices;
};

}  // namespace ondavel
