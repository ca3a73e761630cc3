/*
 * Draws two demonstrations into a parent node: a fish following a cubic curve, and a path found
 * across a small grid. The first sets up a scheduled callback that keeps moving the fish after the
 * function has returned. The second computes its path once and draws a still picture, using one
 * grid both for the search and for the drawing.
 */
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "app/views/component/component_kit_samples.h"
#include "engine/scene/draw_node.h"
#include "engine/scene/sprite.h"
#include "lib/curves/bezier3.h"
#include "lib/path_finder/path_finder.h"

namespace ondavel {
namespace {

// One lap of the curve; getPoint is asked for times from 0 up to this value.
constexpr double SWIM_SECONDS = 6;
constexpr double HEADING_OF_PICTURE = 90;
// The number of gaps, not of dots: the loop runs from 0 to 12 and draws 13, one for every 0.5 s of
// the swim.
constexpr int MARKS = 12;
constexpr Color4 TRACK{120, 220, 255, 200};
constexpr Color4 MARK{255, 214, 90, 255};
constexpr int GRID_W = 16;
constexpr int GRID_H = 9;
constexpr float CELL = 44;
// The cell value that stands for a rock; the same value goes to the finder with the grid, so
// drawing and search agree.
constexpr int ROCK = 9;
constexpr Color4 WATER{20, 80, 140, 170};
constexpr Color4 ROCK_FILL{110, 78, 46, 255};
constexpr Color4 ROCK_EDGE{200, 150, 80, 255};
constexpr Color4 WAY{255, 210, 80, 255};

}  // namespace

// A fish that swims an S-bend at constant speed, with marks at even shares of the curve's length.
void bezier3Sample(Node& parent) {
    const std::array<glm::dvec2, 4> points{glm::dvec2{140, 120}, {520, -60}, {420, 640}, {880, 440}};
    auto curve = std::make_shared<Bezier3>(points, SWIM_SECONDS);
    auto& track = parent.add<DrawNode>();
    auto at = [](glm::dvec2 p) { return Vec2{static_cast<float>(p.x), static_cast<float>(p.y)}; };
    track.drawCubicBezier(at(points[0]), at(points[1]), at(points[2]), at(points[3]), 4, TRACK, 64);
    for (int k = 0; k <= MARKS; ++k) track.drawDot(at(curve->getPoint(SWIM_SECONDS * k / MARKS).position), 6, MARK);
    auto& fish = parent.add<Sprite>("icon/fish_04.png");
    fish.setAnchor({0.5F, 0.5F});
    Ref<Sprite> swimmer = &fish;
    // The callback shares ownership of the curve, which would otherwise end with this function.
    // `elapsed` lives inside the callback and starts at 2.0, so the fish begins a third of the way
    // through its lap.
    fish.schedule(
        [swimmer, curve, at, elapsed = 2.0](double dt) mutable {
            if (!swimmer) return;
            // Wraps to the start and keeps the remainder: 5.9 + 0.2 gives 0.1, not 0.
            elapsed = std::fmod(elapsed + dt, SWIM_SECONDS);
            const auto sample = curve->getPoint(elapsed);
            swimmer->setPosition(at(sample.position));
            const glm::dvec2 heading = sample.c - sample.a;
            // Node rotations are clockwise degrees, and the fish's picture heads south.
            const double degrees = std::atan2(heading.y, heading.x) * 180 / std::numbers::pi;
            // A heading of -90 degrees (south) gives rotation 0, the picture as drawn; a heading
            // of 0 (east) gives -90, a quarter turn counterclockwise.
            swimmer->setRotation(static_cast<float>(-degrees - HEADING_OF_PICTURE));
        },
        0);
}

// A grid of water and rocks, and the way the path finder takes across it, corners and all.
void pathFinderSample(Node& parent) {
    std::vector<int> grid(static_cast<size_t>(GRID_W * GRID_H), 0);
    // Cells are stored row by row: (9, 2) is at 2 * 16 + 9 = 41. Neither coordinate is checked, so
    // callers must stay within the grid.
    auto indexOf = [](int x, int y) {
        const int index = y * GRID_W + x;
        return static_cast<size_t>(index);
    };
    auto rock = [&](int x, int y) { grid[indexOf(x, y)] = ROCK; };
    // This wall leaves only rows 7 and 8 open, and the next one only rows 0 and 1, so a way from
    // (1, 1) to (14, 7) has to wind. The short wall in row 2 then forces it out to column 14 or
    // beyond.
    for (int y = 0; y < 7; ++y) rock(4, y);
    for (int y = 2; y < GRID_H; ++y) rock(9, y);
    for (int x = 10; x < 14; ++x) rock(x, 2);
    rock(6, 5);
    rock(7, 4);
    PathFinder finder;
    finder.init(PathFinder::FinderMode::aStar, PathFinder::SearchMode::eightWay, PathFinder::Heuristic::octile, false);
    finder.setMapData(grid, ROCK, GRID_W, GRID_H);
    const auto way = finder.getPath(1, 1, 14, 7);

    auto& board = parent.add<DrawNode>();
    // Centres the board across the parent: for a width of 1024, x is 512 - 352 = 160. Cell (1, 1)
    // then has its centre at (226, 156).
    const Vec2 origin{parent.size().width / 2 - GRID_W * CELL / 2, 90};
    auto centre = [&](int x, int y) { return origin + Vec2{(x + 0.5F) * CELL, (y + 0.5F) * CELL}; };
    for (int y = 0; y < GRID_H; ++y) {
        for (int x = 0; x < GRID_W; ++x) {
            // An inset of 1 on each side makes the cell 42 wide and leaves a gap of 2 between
            // neighbours.
            const Rect cell{origin.x + x * CELL + 1, origin.y + y * CELL + 1, CELL - 2, CELL - 2};
            if (grid[indexOf(x, y)] == ROCK) {
                board.drawSolidRect(cell, ROCK_FILL);
                board.drawRect(cell, 2, ROCK_EDGE);
            } else {
                board.drawSolidRect(cell, WATER);
            }
        }
    }
    // Without a way only the board is drawn; front() and back() below need at least one cell.
    if (way) {
        std::vector<Vec2> line;
        for (const auto& cell : *way) line.push_back(centre(cell.x, cell.y));
        board.drawPolyline(line, 5, WAY);
        for (const Vec2 p : line) board.drawDot(p, 6, WAY);
        auto& start = parent.add<Sprite>("icon/fish_03.png");
        start.setScale(0.6F);
        start.setAnchor({0.5F, 0.5F});
        start.setPosition(line.front());
        auto& goal = parent.add<Sprite>("icon/chest.png");
        goal.setScale(0.6F);
        goal.setAnchor({0.5F, 0.5F});
        goal.setPosition(line.back());
    }
}

}  // namespace ondavel
