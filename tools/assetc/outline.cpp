#include "assetc/outline.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ondavel::assetc {
namespace {

using Point = OutlinePoint;

double cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double area(const std::vector<Point>& polygon) {
    double twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

// The convex hull (monotone chain), counter-clockwise in these coordinates.
std::vector<Point> hull(std::vector<Point> points) {
    std::sort(points.begin(), points.end(), [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;
    std::vector<Point> out(points.size() * 2);
    size_t k = 0;
    for (const Point& p : points) {
        while (k >= 2 && cross(out[k - 2], out[k - 1], p) <= 0) --k;
        out[k++] = p;
    }
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(out[k - 2], out[k - 1], points[i]) <= 0) --k;
        out[k++] = points[i];
    }
    out.resize(k - 1);
    return out;
}

// Where the lines through a-b and c-d meet.
std::optional<Point> meet(Point a, Point b, Point c, Point d) {
    const double denominator = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
    if (std::abs(denominator) < 1e-12) return std::nullopt;
    const double t = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / denominator;
    return Point{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

// Drops corners of a convex polygon until it has `most`: each time the edge whose two neighbours, extended to meet,
// add the least area. The result still holds the original.
std::vector<Point> reduce(std::vector<Point> polygon, size_t most) {
    while (polygon.size() > most) {
        const size_t n = polygon.size();
        double cheapest = INFINITY;
        size_t at = n;
        Point replacement;
        for (size_t i = 0; i < n; ++i) {
            // The edge from polygon[i] to polygon[i + 1] goes; its neighbours meet beyond it.
            const Point& before = polygon[(i + n - 1) % n];
            const Point& a = polygon[i];
            const Point& b = polygon[(i + 1) % n];
            const Point& after = polygon[(i + 2) % n];
            const auto corner = meet(before, a, after, b);
            // The neighbours must meet on the far side of the edge, ahead of both.
            if (!corner || cross(a, b, *corner) > 0) continue;
            if ((corner->x - a.x) * (a.x - before.x) + (corner->y - a.y) * (a.y - before.y) < 0) continue;
            if ((corner->x - b.x) * (b.x - after.x) + (corner->y - b.y) * (b.y - after.y) < 0) continue;
            const double added = std::abs(cross(a, b, *corner)) / 2;
            if (added < cheapest) {
                cheapest = added;
                at = i;
                replacement = *corner;
            }
        }
        if (at == n) break;
        polygon[at] = replacement;
        polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>((at + 1) % n));
    }
    return polygon;
}

// Cuts a convex polygon to the rectangle [0, width] x [0, height].
std::vector<Point> clip(std::vector<Point> polygon, double width, double height) {
    auto cut = [&](auto inside, auto crossing) {
        std::vector<Point> out;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Point& a = polygon[i];
            const Point& b = polygon[(i + 1) % polygon.size()];
            if (inside(a)) out.push_back(a);
            if (inside(a) != inside(b)) out.push_back(crossing(a, b));
        }
        polygon = std::move(out);
    };
    auto atX = [](double x) {
        return [x](Point a, Point b) { return Point{x, a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y)}; };
    };
    auto atY = [](double y) {
        return [y](Point a, Point b) { return Point{a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x), y}; };
    };
    cut([](Point p) { return p.x >= 0; }, atX(0));
    cut([&](Point p) { return p.x <= width; }, atX(width));
    cut([](Point p) { return p.y >= 0; }, atY(0));
    cut([&](Point p) { return p.y <= height; }, atY(height));
    return polygon;
}

}  // namespace

std::vector<OutlinePoint> coverOutline(const Bitmap& picture, int mostCorners, double leastSaving) {
    // A linear sample reads the texels whose centres lie within one texel of it on each axis: a point outside the
    // texel squares grown by half a texel reads none that show.
    constexpr double kReach = 0.5;
    std::vector<Point> points;
    for (int y = 0; y < picture.height; ++y) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < picture.width; ++x) {
            if (picture.pixel(x, y)[3] == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        for (const int x : {first, last})
            for (const double dx : {-kReach, 1 + kReach})
                for (const double dy : {-kReach, 1 + kReach}) points.push_back({x + dx, y + dy});
    }
    const double width = picture.width;
    const double height = picture.height;
    std::vector<Point> polygon = hull(std::move(points));
    if (polygon.size() < 3) return {};
    polygon = clip(reduce(std::move(polygon), static_cast<size_t>(std::max(mostCorners, 3))), width, height);
    if (polygon.size() < 3 || area(polygon) > (1 - leastSaving) * width * height) return {};
    return polygon;
}

}  // namespace ondavel::assetc
