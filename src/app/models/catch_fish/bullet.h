#pragma once

#include "app/models/catch_fish/catch_fish_const.h"

namespace ondavel {

// A bullet's flight over the board: a straight line at a fixed speed that bounces off the edges of its box. Board
// space (y down); the angle is in radians counter-clockwise from +x with y taken upward.
class Bullet {
public:
    struct Box {
        double x = 0;
        double y = 0;
        double width = 1024;
        double height = 576;
    };
    struct Params {
        Box box;
        double speed = CatchFishConst::BULLET_SPEED;
        double curAngle = 0;
        double curX = 0;
        double curY = 0;
    };
    // The most wall contacts one step handles: a corner takes two, so a step never spins on a wall it cannot leave.
    static constexpr int MAX_PASSES = 8;

    explicit Bullet(const Params& params);

    // Advances by `dt` seconds. A remainder of one unit or less is dropped, not carried to the next step.
    void update(double dt);

    double getCurAngle() const { return _curAngle; }
    double getX() const { return _x; }
    double getY() const { return _y; }

private:
    Box _box;
    double _speed;
    double _curAngle;
    double _x;
    double _y;
};

}  // namespace ondavel
