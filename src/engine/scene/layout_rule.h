#pragma once

#include <cstdint>

#include "engine/core/types.h"

namespace ondavel {

class Node;

// How a node follows its parent's size, axis by axis, when its layout is stretched to another size: its position
// keeps its distance to the parent's start (left or bottom), middle or end (right or top), or stays a share of the
// parent's length; its length stays as it is, stays a share of the parent's, or is the parent's whole length (then
// its box covers the parent along that axis, wherever its position was). Lengths are the node's own, unscaled.
struct LayoutRule {
    enum class Position : uint8_t { fromStart, fromCenter, fromEnd, share };
    enum class Length : uint8_t { fixed, share, fill };
    struct Axis {
        Position position = Position::fromStart;
        // The distance from the start, the middle or the end (counted back from the end), or the share.
        float positionValue = 0;
        Length length = Length::fixed;
        float lengthShare = 0;

        bool moves() const { return position != Position::fromStart || length == Length::fill; }
    };
    Axis x;
    Axis y;

    // Whether the rule changes anything at all.
    bool follows() const { return x.moves() || y.moves() || x.length != Length::fixed || y.length != Length::fixed; }
    // Sizes and places `node` in a parent of size `parent`.
    void apply(Node& node, Size parent) const;
};

// Gives `node` the size `size`, and every node below it that has a layout rule follows its parent's new size, from the
// top down: how a view stretches a full-screen layout to the display.
void relayout(Node& node, Size size);

}  // namespace ondavel
