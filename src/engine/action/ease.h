#pragma once

#include <cmath>
#include <numbers>

// Easing curves: each maps progress in [0, 1] to eased progress, 0 at 0 and exactly 1 at 1. The "out" curves mirror
// the "in" ones; the "in-out" curves run the "in" curve over the first half and its mirror over the second.
namespace ondavel::ease {

inline constexpr double defaultRate = 2;
// How far the back curves pull past their ends.
inline constexpr double backOvershoot = 1.70158;
inline constexpr double defaultElasticPeriod = 0.3;

// Pins the exact ends, where rounding would land a hair off them.
inline double pinned(double t, double eased) {
    return t == 0 || t == 1 ? t : eased;
}

template <class In>
double mirrored(In in, double t) {
    return 1 - in(1 - t);
}

template <class In>
double inOutOf(In in, double t) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

inline double in(double t, double rate = defaultRate) {
    return std::pow(t, rate);
}
inline double out(double t, double rate = defaultRate) {
    return 1 - std::pow(1 - t, rate);
}
inline double inOut(double t, double rate = defaultRate) {
    return inOutOf([rate](double u) { return in(u, rate); }, t);
}

inline double sineIn(double t) {
    return pinned(t, 1 - std::cos(t * std::numbers::pi / 2));
}
inline double sineOut(double t) {
    return pinned(t, std::sin(t * std::numbers::pi / 2));
}
inline double sineInOut(double t) {
    return pinned(t, (1 - std::cos(t * std::numbers::pi)) / 2);
}

inline double backIn(double t) {
    return pinned(t, t * t * ((backOvershoot + 1) * t - backOvershoot));
}
inline double backOut(double t) {
    return mirrored(backIn, t);
}
inline double backInOut(double t) {
    return inOutOf(backIn, t);
}

// Falls onto 1 and bounces off it three times, each bounce lower.
inline double bounceOut(double t) {
    constexpr double k = 7.5625;
    constexpr double w = 2.75;
    if (t == 1) return 1;
    if (t < 1 / w) return k * t * t;
    if (t < 2 / w) {
        t -= 1.5 / w;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / w) {
        t -= 2.25 / w;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / w;
    return k * t * t + 0.984375;
}
inline double bounceIn(double t) {
    return mirrored(bounceOut, t);
}
inline double bounceInOut(double t) {
    return inOutOf(bounceIn, t);
}

// Shoots past 1 and swings about it, dying away; `period` is the length of one swing in progress.
inline double elasticOut(double t, double period = defaultElasticPeriod) {
    return pinned(t, std::pow(2, -10 * t) * std::sin((t - period / 4) * 2 * std::numbers::pi / period) + 1);
}

}  // namespace ondavel::ease
