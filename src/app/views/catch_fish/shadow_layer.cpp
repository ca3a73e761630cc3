/*
 * Keeps one sprite per shadow and decides for each picture whether a drawn shadow or the filter
 * makes it. castOf makes that choice once per picture and remembers it, show puts the filter on or
 * takes it off, and groupOf turns the texture into the z-order that keeps sprites of one texture
 * together.
 */
#include "app/views/catch_fish/shadow_layer.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/engine.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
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
    const Cast& cast = castOf(frame);
    if (!cast.drawn() && !hasFilter("DROP_SHADOW")) return nullptr;
    auto& shadow = add(std::make_unique<Sprite>(cast.shadow), groupOf(cast.shadow));
    // The filter can still fail to go on, and then the sprite just added is taken out again.
    if (!show(shadow, cast)) {
        shadow.removeFromParent();
        return nullptr;
    }
    return &shadow;
}

void ShadowLayer::setFrame(Sprite& shadow, const std::shared_ptr<SpriteFrame>& frame) {
    const Cast& cast = castOf(frame);
    if (shadow.frame() == cast.shadow) return;
    const auto& shown = shadow.frame();
    // Compared before setFrame, since `shown` is a reference and may follow the sprite to its new
    // frame.
    const bool sameTexture = shown && cast.shadow && shown->texture == cast.shadow->texture;
    shadow.setFrame(cast.shadow);
    show(shadow, cast);
    if (!sameTexture) shadow.setZOrder(groupOf(cast.shadow));
}

// A picture that is null, has no name or has no frame under the prefix casts itself, which makes
// drawn() false. The returned reference stays good while other pictures are added, because map
// entries do not move.
const ShadowLayer::Cast& ShadowLayer::castOf(const std::shared_ptr<SpriteFrame>& picture) {
    auto found = _casts.find(picture.get());
    if (found != _casts.end()) return found->second;
    std::shared_ptr<SpriteFrame> drawn;
    if (picture) {
        const std::string name = engine().frames().nameOf(*picture);
        if (!name.empty()) drawn = engine().frames().find(SHADOW_PREFIX + name);
    }
    Cast cast{picture, drawn ? drawn : picture};
    return _casts.emplace(picture.get(), std::move(cast)).first->second;
}

bool ShadowLayer::show(Sprite& shadow, const Cast& cast) {
    if (cast.drawn()) {
        clearFilter(shadow);
        return true;
    }
    // A shader already on the sprite counts as the filter, so it is not set again.
    return shadow.shader() || setFilter(shadow, "DROP_SHADOW");
}

// The first texture met gets 0, the next 1, and a known one its old number. Groups are never
// removed, so z-orders given out earlier stay right.
int ShadowLayer::groupOf(const std::shared_ptr<SpriteFrame>& frame) {
    const Texture* texture = frame ? frame->texture.get() : nullptr;
    const auto found = std::find(_groups.begin(), _groups.end(), texture);
    if (found != _groups.end()) return static_cast<int>(found - _groups.begin());
    _groups.push_back(texture);
    return static_cast<int>(_groups.size()) - 1;
}

}  // namespace ondavel
