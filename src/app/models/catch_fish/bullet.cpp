#include "app/models/catch_fish/bullet.h"

#include <cmath>
#include <numbers>

namespace ondavel {

Bullet::Bullet(const Params& params)
    : _box(params.box), _speed(params.speed), _curAngle(params.curAngle), _x(params.curX), _y(params.curY) {}

void Bullet::update(double dt) {
    constexpr double kTwoPi = 2 * std::numbers::pi;
    // A share of a step smaller than this is rounding, not motion (the sine of π, say).
    constexpr double kStill = 1e-9;
    const double left = _box.x;
    const double right = _box.x + _box.width;
    const double top = _box.y;
    const double bottom = _box.y + _box.height;
    double distance = _speed * dt;
    for (int pass = 0; pass < MAX_PASSES && distance > 1; ++pass) {
        double dx = distance * std::cos(_curAngle);
        double dy = -distance * std::sin(_curAngle);
        bool side = false;
        bool topOrBottom = false;
        // A wall counts only when the bullet heads into it: one that runs along an edge never bounces off it.
        if (dx < -kStill && _x + dx <= left) {
            dx = left - _x;
            side = true;
        } else if (dx > kStill && _x + dx >= right) {
            dx = right - _x;
            side = true;
        }
        if (dy < -kStill && _y + dy <= top) {
            dy = top - _y;
            topOrBottom = true;
        } else if (dy > kStill && _y + dy >= bottom) {
            dy = bottom - _y;
            topOrBottom = true;
        }
        distance -= std::sqrt(dx * dx + dy * dy);
        _x += dx;
        _y += dy;
        if (topOrBottom)
            _curAngle = kTwoPi - _curAngle;
        else if (side)
            _curAngle = std::numbers::pi - _curAngle;
        else
            continue;
        if (_curAngle < 0) _curAngle += kTwoPi;
    }
}

}  // namespace ondavel
