#include "app/views/catch_fish/shadow_layer.h"

#include <algorithm>
#include <limits>

#include "engine/render/sprite_frame.h"
#include "engine/scene/sprite.h"
#include "lib/filters/filters.h"

namespace ondavel {
namespace {

// Beneath everything else in the fish layer.
constexpr int kLayerZ = std::numeric_limits<int>::min();

}  // namespace

ShadowLayer& ShadowLayer::of(Node& fishLayer) {
    if (auto* layer = fishLayer.child<ShadowLayer>(NAME)) return *layer;
    auto& layer = fishLayer.add(std::make_unique<ShadowLayer>(), kLayerZ);
    layer.setName(NAME);
    return layer;
}

Sprite* ShadowLayer::addShadow(std::shared_ptr<SpriteFrame> frame) {
    if (!hasFilter("DROP_SHADOW")) return nullptr;
    const int group = groupOf(frame);
    auto& shadow = add(std::make_unique<Sprite>(std::move(frame)), group);
    if (!setFilter(shadow, "DROP_SHADOW")) {
        shadow.removeFromParent();
        return nullptr;
    }
    return &shadow;
}

void ShadowLayer::setFrame(Sprite& shadow, const std::shared_ptr<SpriteFrame>& frame) {
    if (shadow.frame() == frame) return;
    const bool sameTexture = shadow.frame() && frame && shadow.frame()->texture == frame->texture;
    shadow.setFrame(frame);
    if (!sameTexture) shadow.setZOrder(groupOf(frame));
}

int ShadowLayer::groupOf(const std::shared_ptr<SpriteFrame>& frame) {
    const Texture* texture = frame ? frame->texture.get() : nullptr;
    const auto found = std::find(_groups.begin(), _groups.end(), texture);
    if (found != _groups.end()) return static_cast<int>(found - _groups.begin());
    _groups.push_back(texture);
    return static_cast<int>(_groups.size()) - 1;
}

}  // namespace ondavel
