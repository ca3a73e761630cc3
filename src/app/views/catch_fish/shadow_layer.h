#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace ondavel {

class Sprite;
class Texture;
struct SpriteFrame;

// The drop shadows of a fish layer, beneath all of its fish. A shadow is a shade times its cover, which blends the
// same in any order, so the layer keeps its shadows grouped by texture and those of one atlas draw in one call.
//
// A picture whose shadow the asset builder has drawn (the frame of its name under "shadow/") casts that, a plain
// sprite; any other is drawn through the DROP_SHADOW filter, which softens it pixel by pixel and costs the more.
class ShadowLayer : public Node {
public:
    static constexpr const char* NAME = "shadowLayer";
    // Before a picture's frame name, the name of its drawn shadow.
    static constexpr const char* SHADOW_PREFIX = "shadow/";

    // The layer of `fishLayer`, made the first time it is asked for.
    static ShadowLayer& of(Node& fishLayer);

    // The shadow of the picture `frame` in the layer, or null (adding nothing) when it has no drawn shadow and the
    // shadow filter is not there.
    Sprite* addShadow(std::shared_ptr<SpriteFrame> frame);
    // Shows the shadow of another picture on `shadow`, moving it to the group of its texture when that changes.
    void setFrame(Sprite& shadow, const std::shared_ptr<SpriteFrame>& frame);

private:
    // What a picture casts: its drawn shadow, or the picture itself to be filtered.
    struct Cast {
        // Held so that the picture's address, the key, stays its own.
        std::shared_ptr<SpriteFrame> picture;
        std::shared_ptr<SpriteFrame> shadow;
        bool drawn() const { return shadow != picture; }
    };
    const Cast& castOf(const std::shared_ptr<SpriteFrame>& picture);
    // Shows `cast` on `shadow`; false when it needs the filter and cannot have it.
    bool show(Sprite& shadow, const Cast& cast);
    int groupOf(const std::shared_ptr<SpriteFrame>& frame);

    std::map<const SpriteFrame*, Cast> _casts;
    // Only compared, never followed: a group per texture met, in the order met.
    std::vector<const Texture*> _groups;
};

}  // namespace ondavel
