#pragma once

#include <cstdint>

#include "app/models/catch_fish/bullet.h"
#include "engine/core/lifetime.h"
#include "engine/scene/sprite.h"

namespace ondavel {

class FishObject;

// What a shown shot is drawn from.
struct BulletObjectParams {
    // The shooter, and his number for this bullet.
    int32_t roleId = 0;
    int bulletId = 0;
    // The shooter's cannon type and level, which pick the bullet's picture and net.
    int type = 0;
    int level = 0;
    // Radians counter-clockwise from +x with y up, in board space.
    double fireAngle = 0;
    // The start point in board space (y down).
    double curX = 0;
    double curY = 0;
};

// A drawn bullet: it flies and bounces by its Bullet, faces its way (the picture faces its top edge) and ends in its
// cannon's net. The level row comes from the level index, the nearest lower level of the type standing in for a
// level the table lacks; without any row of the type the bullet flies unseen and casts no net. The scene adds it to
// the bullet layer, where a board point (x, y) is the node position (x, 576 - y).
class BulletObject : public Sprite {
public:
    static constexpr double BOARD_HEIGHT = 576;

    explicit BulletObject(const BulletObjectParams& params);

    int32_t getOwner() const { return _params.roleId; }
    int getType() const { return _params.type; }
    int getLevel() const { return _params.level; }
    int getBulletId() const { return _params.bulletId; }
    // The animation row of the net; 0 when the cannon has none.
    int getNetRes() const { return _netRes; }
    double getX() const { return _bullet.getX(); }
    double getY() const { return _bullet.getY(); }
    double getCurAngle() const { return _bullet.getCurAngle(); }

    // The fish it flies at and alone can hit; none to free it. It is dropped at the first bounce.
    void setFireFish(FishObject* fish);
    FishObject* getFireFish() const;

    // Moves by `dt` seconds and turns the node with the flight.
    void update(double dt) override;
    // Hides the bullet and throws its net, at the locked fish or where the bullet is, into the bullet's layer; the
    // bullet and the net leave when the net has played.
    void playHit();

private:
    void place();

    BulletObjectParams _params;
    Bullet _bullet;
    int _netRes = 0;
    Ref<FishObject> _fireFish;
};

}  // namespace ondavel
