#include "lib/curves/bezier.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace ondavel {
namespace {

// The frame rate the cache slots are cut by.
constexpr double kSlotsPerSecond = 60;
// Newton's method stops when a step moves the parameter less than this, or after so many steps.
constexpr double kParameterTolerance = 0.00001;
constexpr int kMaxNewtonSteps = 32;
// Below this speed a Newton step is not taken: a bisection of the bracket is.
constexpr double kStallSpeed = 1e-9;

double cross(glm::dvec2 p, glm::dvec2 q) {
    return p.x * q.y - p.y * q.x;
}

// Five-point Gauss-Legendre on [from, to] in a few pieces: exact for the straight segments' speed, which is
// linear between kinks, and close for the nearly straight ones, whose speed bends sharply near its least value.
template <class F>
double gaussPiece(F f, double from, double to) {
    static constexpr std::array<double, 5> nodes{0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                                                 0.9061798459386640};
    static constexpr std::array<double, 5> weights{0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                                   0.2369268850561891, 0.2369268850561891};
    const double half = (to - from) / 2;
    const double mid = (to + from) / 2;
    double sum = 0;
    for (size_t i = 0; i < nodes.size(); ++i) sum += weights[i] * f(mid + half * nodes[i]);
    return sum * half;
}

template <class F>
double gauss(F f, double from, double to) {
    constexpr int kPieces = 4;
    const double step = (to - from) / kPieces;
    double sum = 0;
    for (int i = 0; i < kPieces; ++i) sum += gaussPiece(f, from + i * step, from + (i + 1) * step);
    return sum;
}

}  // namespace

Bezier::Bezier(glm::dvec2 start, glm::dvec2 control, glm::dvec2 end, double timeLen, bool cache)
    : _points{start, control, end}, _timeLen(timeLen) {
    glm::dvec2& p2 = _points[2];
    if (start.x == control.x && control.x == p2.x) p2.x += 1;
    if (start.y == control.y && control.y == p2.y) p2.y += 1;
    const glm::dvec2 A = _points[0] - 2.0 * _points[1] + _points[2];
    const glm::dvec2 B = 2.0 * (_points[1] - _points[0]);
    _a = 4 * glm::dot(A, A);
    _b = 4 * glm::dot(A, B);
    _c = glm::dot(B, B);
    // The closed form holds off a straight line; on one (within rounding) it may divide zero by zero.
    const double scale = glm::length(_points[1] - _points[0]) * glm::length(_points[2] - _points[0]);
    _closedForm = std::abs(cross(_points[1] - _points[0], _points[2] - _points[0])) > 1e-9 * scale && _a > 0;
    _ra = std::sqrt(_a);
    _rc = std::sqrt(_c);
    _logAtStart = std::log(_b + 2 * _ra * _rc);
    _divisor = 8 * std::pow(_a, 1.5);
    _totalLength = lengthAt(1);
    if (_closedForm && !(std::isfinite(_totalLength) && _totalLength >= 0)) {
        _closedForm = false;
        _totalLength = lengthAt(1);
    }
    if (cache) _cache.emplace(static_cast<size_t>(std::max(0.0, std::round(timeLen * kSlotsPerSecond))) + 1);
}

double Bezier::speedAt(double u) const {
    return std::sqrt(std::max(0.0, _a * u * u + _b * u + _c));
}

double Bezier::lengthAt(double u) const {
    if (!_closedForm) return numericLength(u);
    const double a = _a;
    const double b = _b;
    const double c = _c;
    const double S = std::sqrt(c + u * (b + a * u));
    const double ra = _ra;
    const double rc = _rc;
    return (2 * ra * (2 * a * u * S + b * (S - rc)) +
            (b * b - 4 * a * c) * (_logAtStart - std::log(b + 2 * a * u + 2 * ra * S))) /
           _divisor;
}

double Bezier::numericLength(double u) const {
    if (u <= 0) return 0;
    // The speed is smooth but for one kink, where its square is least (it reaches 0 there on a segment that turns
    // back on itself); the integral is cut there.
    const auto speed = [this](double v) { return speedAt(v); };
    double total = 0;
    double from = 0;
    if (_a > 0) {
        const double kink = -_b / (2 * _a);
        if (kink > 0 && kink < u) {
            total += gauss(speed, 0, kink);
            from = kink;
        }
    }
    return total + gauss(speed, from, u);
}

double Bezier::parameterAt(double length) const {
    const double u0 = _totalLength > 0 ? length / _totalLength : 0;
    if (!(_totalLength > 0)) return u0;
    double lo = 0;
    double hi = 1;
    double u1 = u0;
    for (int step = 0; step < kMaxNewtonSteps; ++step) {
        const double excess = lengthAt(u1) - length;
        if (excess > 0) {
            hi = std::min(hi, u1);
        } else {
            lo = std::max(lo, u1);
        }
        const double speed = speedAt(u1);
        double u2 = speed > kStallSpeed ? u1 - excess / speed : (lo + hi) / 2;
        if (!(u2 >= lo && u2 <= hi)) u2 = (lo + hi) / 2;
        if (std::abs(u1 - u2) < kParameterTolerance) return u2;
        u1 = u2;
    }
    return u1;
}

Bezier::Sample Bezier::pointAt(double t) const {
    const double u0 = _timeLen > 0 ? std::clamp(t / _timeLen, 0.0, 1.0) : 1.0;
    const double u = parameterAt(u0 * _totalLength);
    const glm::dvec2 q0 = (1 - u) * _points[0] + u * _points[1];
    const glm::dvec2 q1 = (1 - u) * _points[1] + u * _points[2];
    return {.position = (1 - u) * q0 + u * q1, .base = q0};
}

Bezier::Sample Bezier::getPoint(double t, bool fromCache) {
    if (!fromCache || !_cache) return pointAt(t);
    const double slot = std::round(t * kSlotsPerSecond);
    if (!(slot >= 0 && slot < static_cast<double>(_cache->size()))) return pointAt(t);
    auto& cached = (*_cache)[static_cast<size_t>(slot)];
    if (!cached) cached = pointAt(t);
    return *cached;
}

}  // namespace ondavel
