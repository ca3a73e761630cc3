/*
 * Derives a node's size and position from its parent's size, one axis at a time, and walks a tree
 * doing so. Length is settled before position, since a filling node is placed by its new length,
 * and a parent before its children, since they measure against its new size.
 */
#include "engine/scene/layout_rule.h"

#include "engine/scene/node.h"

namespace ondavel {
namespace {

float lengthOf(const LayoutRule::Axis& axis, float own, float parent) {
    switch (axis.length) {
        case LayoutRule::Length::fixed: return own;
        case LayoutRule::Length::share: return axis.lengthShare * parent;
        case LayoutRule::Length::fill: return parent;
    }
    return own;
}

float positionOf(const LayoutRule::Axis& axis, float own, float parent, float anchor, float length) {
    // The position is where the anchor lies, so a box starting at the parent's 0 needs the
    // anchor's share of the length: anchor 0.5 and length 800 give 400.
    if (axis.length == LayoutRule::Length::fill) return anchor * length;
    switch (axis.position) {
        case LayoutRule::Position::fromStart: return own;
        case LayoutRule::Position::fromCenter: return parent / 2 + axis.positionValue;
        case LayoutRule::Position::fromEnd: return parent - axis.positionValue;
        case LayoutRule::Position::share: return axis.positionValue * parent;
    }
    return own;
}

void follow(Node& parent) {
    for (const auto& child : parent.children()) {
        if (const LayoutRule* rule = child->layoutRule()) rule->apply(*child, parent.size());
        // A child without a rule is walked too; its unchanged size is what its own children
        // follow.
        follow(*child);
    }
}

}  // namespace

void LayoutRule::apply(Node& node, Size parent) const {
    const Size own = node.size();
    const Size size{lengthOf(x, own.width, parent.width), lengthOf(y, own.height, parent.height)};
    // A node that keeps its size is not told a size: a button or a picture then still takes its image's.
    if (x.length != Length::fixed || y.length != Length::fixed) node.setSize(size);
    const Vec2 at = node.position();
    node.setPosition(positionOf(x, at.x, parent.width, node.anchor().x, size.width),
                     positionOf(y, at.y, parent.height, node.anchor().y, size.height));
}

void relayout(Node& node, Size size) {
    node.setSize(size);
    follow(node);
}

}  // namespace ondavel
