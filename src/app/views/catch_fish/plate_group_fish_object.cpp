/*
 * Draws a group of fish as plates with a child fish on each, and moves, tints and ends them as one
 * fish. addPlate fills the lists of plates, shadows and children that the other methods walk. The
 * lists hold Refs, which are checked for null before use because a node may be gone by then. At
 * death, _dying counts the children still playing, and the last one to finish removes the group.
 */
#include "app/views/catch_fish/plate_group_fish_object.h"

#include <algorithm>
#include <cmath>

#include "app/views/catch_fish/shadow_layer.h"
#include "engine/action/actions.h"
#include "engine/core/log.h"
#include "lib/filters/filters.h"

namespace ondavel {
namespace {

constexpr const char* kPlateFrame = "tuan_02.png";
// A child fish is drawn at this share of its own size.
constexpr double kChildScale = 0.8;
// A child without a death animation fades out over this many seconds.
constexpr double kChildFadeTime = 2;
// The shadows lie this far right and down of their plates, and the group's depth layer further.
constexpr float kShadowOffset = 8;

}  // namespace

PlateGroupFishObject::PlateGroupFishObject(FishObjectParams params, Parts parts)
    : FishObject(std::move(params), std::move(parts)) {}

std::vector<Sprite*> PlateGroupFishObject::getPlates() const {
    std::vector<Sprite*> plates;
    for (const Ref<Sprite>& plate : _plates)
        if (Sprite* p = plate.get()) plates.push_back(p);
    return plates;
}

// Adds a plate at `offset` from the group's origin, with the child fish that `index` picks from
// the parameters. An index past the list gives type 0. If no usable row is found, a warning is
// logged and the plate is returned without a fish.
Sprite& PlateGroupFishObject::addPlate(size_t index, Vec2 offset, bool shadow) {
    auto& plate = add<Sprite>(kPlateFrame);
    plate.setAnchor({0.5F, 0.5F});
    plate.setPosition(offset);
    plate.setCascadeOpacity(true);
    _plates.emplace_back(plate);
    // The shadow layer belongs to the parent, so a group that is not yet in the tree gets no
    // shadows.
    if (shadow && parent() && hasFilter("DROP_SHADOW")) {
        if (Sprite* copy = ShadowLayer::of(*parent()).addShadow(plate.frame())) {
            copy->setAnchor({0.5F, 0.5F});
            copy->setPosition(position() + offset);
            // The offset is kept so that update can move the shadow along with the group.
            _shadowPlates.push_back({Ref<Sprite>(*copy), offset});
        }
    }
    const auto& children = params().children;
    const int type = index < children.size() ? children[index] : 0;
    const Fish* row = fishTable().find(type);
    if (row == nullptr || row->moveAnim <= 0) {
        logWarning("fish[{}]:the child fish type [{}] is invalid", getType(), type);
        return plate;
    }
    auto& fish = plate.add(std::make_unique<AnimationView>(AnimationViewParams{.resId = row->moveAnim}));
    // A configured scale of 1.5 is drawn at 0.8 * 1.5 = 1.2.
    fish.setScale(static_cast<float>(kChildScale * fish.getConfigScale()));
    fish.setAnchor({static_cast<float>(row->anchorX), static_cast<float>(row->anchorY)});
    fish.setPosition(plate.size().width / 2, plate.size().height / 2);
    fish.play();
    _fishes.push_back({Ref<AnimationView>(fish), row});
    return plate;
}

void PlateGroupFishObject::addTinted(Node& node) {
    _tinted.emplace_back(node);
}

void PlateGroupFishObject::turnChildren(float degrees) {
    for (const Child& child : _fishes)
        if (AnimationView* fish = child.sprite.get()) fish->setRotation(degrees);
}

// The box is centred on the group, its edges included, and ignores rotation: at x = 200 with a
// width of 100 it spans 150 to 250.
bool PlateGroupFishObject::inSquareBox(double x, double y) const {
    return std::abs(x - getX()) <= getWidth() / 2 && std::abs(y - getY()) <= getHeight() / 2;
}

void PlateGroupFishObject::update(double dt) {
    FishObject::update(dt);
    // A z-order of 5 moves the shadows 8 + 5 = 13 units right and down of their plates.
    const auto lift = kShadowOffset + static_cast<float>(getZOrder());
    for (const Shadow& shadow : _shadowPlates)
        if (Sprite* s = shadow.sprite.get()) s->setPosition(x() + shadow.offset.x + lift, y() + shadow.offset.y - lift);
}

// Tints the children, the plates and the nodes given to addTinted along with the group; the
// shadows keep their colour.
void PlateGroupFishObject::setColor(Color3 color) {
    FishObject::setColor(color);
    for (const Child& child : _fishes)
        if (AnimationView* fish = child.sprite.get()) fish->setColor(color);
    for (Sprite* plate : getPlates()) plate->setColor(color);
    for (const Ref<Node>& node : _tinted)
        if (Node* n = node.get()) n->setColor(color);
}

void PlateGroupFishObject::removeShadow() {
    FishObject::removeShadow();
    for (const Shadow& shadow : _shadowPlates)
        if (Sprite* s = shadow.sprite.get()) s->removeFromParent();
    _shadowPlates.clear();
}

// Starts each child's own ending and fades the group over the longest of them, so that the group
// lasts until the slowest child is done.
void PlateGroupFishObject::playDie() {
    setDead();
    stopAimEffect();
    removeShadow();
    double longest = 0;
    _dying = 0;
    for (const Child& child : _fishes) {
        AnimationView* fish = child.sprite.get();
        // A child already gone must not be counted, as it would never report back and the group
        // would stay.
        if (fish == nullptr) continue;
        ++_dying;
        if (child.row->dieAnim > 0) {
            fish->play({.resId = child.row->dieAnim, .callback = [this] { childFinished(); }});
            // A new row brings its own scale.
            fish->setScale(static_cast<float>(kChildScale * fish->getConfigScale()));
            longest = std::max(longest, fish->getTotalTime());
        } else {
            fish->runAction(sequence(fadeTo(kChildFadeTime, 0), call([this] { childFinished(); }), removeSelf()));
            // With one death animation of 1.5 s and one child that fades for 2 s, the group fades
            // over 2 s.
            longest = std::max(longest, kChildFadeTime);
        }
    }
    // With no child to wait for, the group goes when its fade ends.
    if (_dying == 0) {
        runAction(sequence(fadeTo(kChildFadeTime, 0), removeSelf()));
    } else {
        // No removeSelf here: childFinished removes the group once the count reaches zero.
        runAction(fadeTo(longest, 0));
    }
}

void PlateGroupFishObject::childFinished() {
    if (--_dying == 0) removeFromParent();
}

}  // namespace ondavel
