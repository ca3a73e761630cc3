/*
 * Draws a fish in a bottle as two child nodes and keeps them turning, tinted and dying together.
 * The constructor settles which row the inner fish uses, playMove builds the nodes from it, and
 * the later calls reach them through references that stay empty until then. Death fades the whole
 * object and then draws links to the fish of the same kind on the board.
 */
#include "app/views/catch_fish/same_fish_object.h"

#include "app/views/catch_fish/fish_board.h"
#include "app/views/catch_fish/fish_link.h"
#include "engine/action/actions.h"
#include "engine/core/log.h"

namespace ondavel {
namespace {

// The fish and its bottle are drawn at this share of their size.
constexpr float kScale = 0.8F;
// The bottle's picture lies along x; the fish's faces down.
constexpr float kBottleTurn = -90;
// Without a death animation of the fish, the bottle fades out over this many seconds.
constexpr double kFadeTime = 2;

}  // namespace

std::unique_ptr<SameFishObject> SameFishObject::create(FishObjectParams params) {
    auto parts = findParts(params);
    if (!parts) return nullptr;
    return std::unique_ptr<SameFishObject>(new SameFishObject(std::move(params), std::move(*parts)));
}

SameFishObject::SameFishObject(FishObjectParams params, Parts parts) : FishObject(std::move(params), std::move(parts)) {
    _childRow = fishTable().find(getChildType());
    if (_childRow == nullptr || _childRow->moveAnim <= 0) {
        logWarning("fish[{}]:the child fish type [{}] is invalid", getType(), getChildType());
        // A kind without a row and a row without a move animation end up the same: playMove adds
        // the bottle alone, and playDie takes the plain fade.
        _childRow = nullptr;
    }
}

int SameFishObject::getChildType() const {
    return params().children.empty() ? 0 : params().children.front();
}

void SameFishObject::playMove() {
    if (_childRow) {
        auto& child = add(std::make_unique<AnimationView>(AnimationViewParams{.resId = _childRow->moveAnim}));
        child.setScale(kScale);
        child.setAnchor({static_cast<float>(_childRow->anchorX), static_cast<float>(_childRow->anchorY)});
        child.play();
        _child = Ref<AnimationView>(child);
    }
    auto& bottle = add<Sprite>("bottle.png");
    bottle.setScale(kScale);
    bottle.setAnchor({static_cast<float>(getRow().anchorX), static_cast<float>(getRow().anchorY)});
    bottle.setCascadeOpacity(true);
    _bottle = Ref<Sprite>(bottle);
}

void SameFishObject::setRotation(float degrees) {
    // The two pieces are turned and not this node. At heading 90 the fish stands at 90 and the
    // bottle at 0.
    if (AnimationView* child = _child.get()) child->setRotation(degrees);
    if (Sprite* bottle = _bottle.get()) bottle->setRotation(kBottleTurn + degrees);
}

void SameFishObject::setColor(Color3 color) {
    FishObject::setColor(color);
    if (AnimationView* child = _child.get()) child->setColor(color);
    if (Sprite* bottle = _bottle.get()) bottle->setColor(color);
}

void SameFishObject::playDie() {
    setDead();
    stopAimEffect();
    removeShadow();
    AnimationView* child = _child.get();
    // A child exists only if playMove had a row to build it from, so the row needs no null check
    // of its own.
    if (child && _childRow->dieAnim > 0) {
        child->play({.resId = _childRow->dieAnim, .callback = [this] { removeFromParent(); }});
        child->setScale(kScale);
        // Asked for after play, so that the fade lasts as long as the death animation. The fade
        // removes nothing; the animation's callback does.
        runAction(fadeTo(child->getTotalTime(), 0));
    } else {
        runAction(sequence(fadeTo(kFadeTime, 0), removeSelf()));
    }
    const FishBoard* board = params().view;
    // The links are drawn through the parent, so a fish without a board or a parent dies without
    // them.
    if (board == nullptr || parent() == nullptr) return;
    for (FishObject* fish : board->getSameFishes(getChildType())) playFishLink(*parent(), *this, *fish);
}

}  // namespace ondavel
