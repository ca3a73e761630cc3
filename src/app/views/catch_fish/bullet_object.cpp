/*
 * Shows a simulated Bullet as a sprite: update() advances the simulation and place() copies its
 * point and angle to the node. The picture and the net are looked up once at construction, and
 * playHit() puts the net in the bullet's place.
 */
#include "app/views/catch_fish/bullet_object.h"

#include <numbers>

#include "app/app.h"
#include "app/views/catch_fish/fish_object.h"
#include "app/views/catch_fish/room_animation.h"
#include "config/gun_level_map.h"
#include "config/gun_skin.h"
#include "engine/core/log.h"

namespace ondavel {
namespace {

constexpr double kRadiansToDegrees = 180 / std::numbers::pi;

}  // namespace

BulletObject::BulletObject(const BulletObjectParams& params)
    : _params(params), _bullet({.curAngle = params.fireAngle, .curX = params.curX, .curY = params.curY}) {
    setAnchor({0.5F, 0.5F});
    if (const GunLevel* row = _C<GunLevelMap>().findAtOrBelow(params.type, params.level)) {
        setFrame(row->bulletRes + ".png");
        if (const GunSkin* skin = _C<GunSkin>().find(row->skinId)) _netRes = skin->netRes;
    } else {
        logWarning("cannon type[{}] has no level row at or below {}: its bullet flies unseen", params.type,
                   params.level);
    }
    place();
}

void BulletObject::setFireFish(FishObject* fish) {
    _fireFish = fish;
}

FishObject* BulletObject::getFireFish() const {
    return _fireFish.get();
}

void BulletObject::update(double dt) {
    const double angle = _bullet.getCurAngle();
    _bullet.update(dt);
    // A changed angle is taken as a bounce, which ends the lock on the fish.
    if (_fireFish && _bullet.getCurAngle() != angle) _fireFish.reset();
    place();
}

void BulletObject::place() {
    // Turns a counter-clockwise angle from +x into a clockwise turn from upright: 0 gives 90 and a
    // quarter turn gives 0. The y axis flips too, so board y 100 becomes node y 476.
    setRotation(static_cast<float>(90 - _bullet.getCurAngle() * kRadiansToDegrees));
    setPosition(static_cast<float>(_bullet.getX()), static_cast<float>(BOARD_HEIGHT - _bullet.getY()));
}

void BulletObject::playHit() {
    setVisible(false);
    Node* layer = parent();
    auto net = _netRes > 0 ? makeRoomAnimation(_netRes, {.autoRemove = true}) : nullptr;
    // With no layer or no net to play, nothing would remove the bullet later, so it leaves now.
    if (!layer || !net) {
        removeFromParent();
        return;
    }
    // The reference is tested in the callback because the bullet may be gone before its net has
    // finished.
    const Ref<BulletObject> self(this);
    net->setCallback([self] {
        if (self) self->removeFromParent();
    });
    net->setAnchor({0.5F, 0.5F});
    net->setPosition(_fireFish ? _fireFish->position() : position());
    AnimationView& shown = layer->add(std::move(net));
    shown.play();
}

}  // namespace ondavel
