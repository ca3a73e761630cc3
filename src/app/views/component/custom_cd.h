#pragma once

#include "engine/core/types.h"
#include "engine/scene/node.h"

namespace ondavel {

class RadialProgress;
class Sprite;

struct CustomCDParams {
    // The node the overlay is added to, at `zorder`; none leaves it to the caller.
    Node* parent = nullptr;
    // The sprite the overlay takes the place of (its picture and position); none takes the selection box's picture
    // at `pos`.
    Sprite* maskSp = nullptr;
    Vec2 pos{};
    float scale = 1;
    int zorder = 1;
};

// A cooldown overlay: a pie of a sprite's picture whose share of the circle is set in percent. It is mirrored so
// that the pie wanes anticlockwise, and it stands in the place of the sprite it was built from, which leaves its
// parent (and is destroyed with the frame's end).
class CustomCD : public Node {
public:
    static constexpr const char* DEFAULT_FRAME = "common/item_selected_box.png";

    // Builds the overlay; when `params.parent` is given it is added there and returned from it.
    static CustomCD& create(const CustomCDParams& params);
    static std::unique_ptr<CustomCD> make(const CustomCDParams& params);

    // 0 shows nothing, 100 the whole picture; a new overlay shows 100.
    void setPercentage(float percent);
    float getPercentage() const;
    RadialProgress& getUIPross() const { return *_progress; }

private:
    explicit CustomCD(const CustomCDParams& params);
    RadialProgress* _progress = nullptr;
};

}  // namespace ondavel
