/*
 * Keeps the scene tree: who owns whom, where each node lies, whether it is on the stage, and the
 * timers and actions tied to its lifetime. Attaching a node under a running parent enters its
 * subtree, parent first; releasing it exits the subtree, children first. Entering resumes a node's
 * lifetime and exiting pauses it. Drawing is a walk down from the root in which visit hands world
 * transform, opacity and colour to the children, whose order by z and then arrival is restored
 * lazily.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/action/action.h"
#include "engine/action/finite_action.h"
#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace ondavel {
namespace {

// One counter serves all nodes, so a later arrival has a larger number whichever parent it joins.
uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

constexpr float kDegreesToRadians = 3.14159265358979323846F / 180.0F;

// Multiplies two fractions of 255 and rounds to the nearest step: 128 and 128 give (16384 + 127) /
// 255 = 64. A factor of 255 leaves the other value unchanged.
uint8_t multiply(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

}  // namespace

// A node's timers and actions stand still until it first enters the stage.
Node::Node() {
    _lifetime.setPaused(true);
}

Node::Node(const Node& o)
    : _name(o._name),
      _tag(o._tag),
      _position(o._position),
      _anchor(o._anchor),
      _size(o._size),
      _scale(o._scale),
      _rotation(o._rotation),
      _visible(o._visible),
      _color(o._color),
      _opacity(o._opacity),
      _cascadeOpacity(o._cascadeOpacity),
      _cascadeColor(o._cascadeColor),
      _clipsChildren(o._clipsChildren),
      _shader(o._shader),
      _layoutRule(o._layoutRule),
      _z(o._z) {
    // The lifetime is new, not copied from the source, so it has to be paused here as well, even
    // when the source is running.
    _lifetime.setPaused(true);
}

Node::~Node() {
    // Children first, while this node is still whole, so their destructors may look at their parent.
    for (auto& child : _children) child->_parent = nullptr;
    _children.clear();
}

void Node::setPosition(Vec2 position) {
    _position = position;
}

void Node::setAnchor(Vec2 anchor) {
    _anchor = anchor;
}

void Node::setSize(Size size) {
    _size = size;
}

void Node::setScale(float x, float y) {
    _scale = {x, y};
}

void Node::setRotation(float degrees) {
    _rotation = degrees;
}

// Columns 0 and 1 are the node's turned and scaled axes; column 2 is the translation that puts the
// anchor exactly on the position. Unturned and unscaled, a 100 by 50 node with anchor (0.5, 0.5)
// at (200, 100) gets the translation (150, 75).
Mat3 Node::localTransform() const {
    // position * rotation * scale * (-anchor in content units)
    const float radians = -_rotation * kDegreesToRadians;  // clockwise on a y-up plane
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const Vec2 pivot{_anchor.x * _size.width, _anchor.y * _size.height};
    Mat3 m(1.0F);
    m[0][0] = c * _scale.x;
    m[0][1] = s * _scale.x;
    m[1][0] = -s * _scale.y;
    m[1][1] = c * _scale.y;
    m[2][0] = _position.x - (m[0][0] * pivot.x + m[1][0] * pivot.y);
    m[2][1] = _position.y - (m[0][1] * pivot.x + m[1][1] * pivot.y);
    return m;
}

Mat3 Node::worldTransform() const {
    Mat3 m = localTransform();
    // Each ancestor's matrix goes on the left, because it applies after those below it. The
    // topmost node's own transform is included.
    for (const Node* p = _parent; p; p = p->_parent) m = p->localTransform() * m;
    return m;
}

Vec2 Node::toWorld(Vec2 local) const {
    return transformPoint(worldTransform(), local);
}

// Needs an invertible world transform, so no zero scale on this node or an ancestor.
Vec2 Node::toLocal(Vec2 world) const {
    return transformPoint(glm::inverse(worldTransform()), world);
}

namespace {

// All four corners are transformed, since a turn or a negative scale can make any of them the
// extreme one. A 100 by 50 box turned by 90 degrees yields bounds 50 by 100.
Rect boxOf(const Mat3& m, Size size) {
    const Vec2 corners[4] = {transformPoint(m, {0, 0}), transformPoint(m, {size.width, 0}),
                             transformPoint(m, {0, size.height}), transformPoint(m, {size.width, size.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

Rect Node::boundingBox() const {
    return boxOf(localTransform(), _size);
}

Rect Node::worldBox() const {
    return boxOf(worldTransform(), _size);
}

bool Node::hitTest(Vec2 world) const {
    const Mat3 m = worldTransform();
    // A zero scale on the node or an ancestor flattens it and leaves no inverse; such a node is
    // not hit.
    if (std::abs(glm::determinant(m)) < 1e-12F) return false;
    // Testing in local space follows the turned rectangle itself, not its larger world bounds.
    // Points on the edges count as hits.
    const Vec2 local = transformPoint(glm::inverse(m), world);
    return local.x >= 0 && local.y >= 0 && local.x <= _size.width && local.y <= _size.height;
}

// --- Tree

void Node::addChild(std::unique_ptr<Node> child, int z) {
    require(child != nullptr, "Node::addChild() - child is null");
    require(child->_parent == nullptr, "Node::addChild() - child already has a parent");
    require(child.get() != this, "Node::addChild() - a node cannot hold itself");
    Node& added = *child;
    added._parent = this;
    added._z = z;
    added._arrival = nextArrival();
    _children.push_back(std::move(child));
    _childrenUnsorted = true;
    // Entering comes last, when the child is linked and stored, so its onEnter can already reach
    // its parent.
    if (_running) added.enterTree();
}

void Node::setZOrder(int z) {
    _z = z;
    // Even an unchanged z brings a new arrival, which moves the node behind its equals in the
    // order, so it is drawn after them.
    _arrival = nextArrival();
    if (_parent) _parent->_childrenUnsorted = true;
}

void Node::sortChildren() {
    if (!_childrenUnsorted) return;
    std::stable_sort(_children.begin(), _children.end(), [](const auto& a, const auto& b) {
        return a->_z != b->_z ? a->_z < b->_z : a->_arrival < b->_arrival;
    });
    _childrenUnsorted = false;
}

// Not const, because it may sort first. The reference is to the live list: adding or removing
// children while looping over it invalidates the loop.
const std::vector<std::unique_ptr<Node>>& Node::children() {
    sortChildren();
    return _children;
}

// Looks at direct children only. With equal names, the first in storage order wins, which may
// differ from drawing order until the next sort.
Node* Node::child(std::string_view name) const {
    for (const auto& c : _children)
        if (c->_name == name) return c.get();
    return nullptr;
}

Node* Node::childByTag(int tag) const {
    for (const auto& c : _children)
        if (c->_tag == tag) return c.get();
    return nullptr;
}

std::unique_ptr<Node> Node::release(Node& child) {
    auto it = std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == _children.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    _children.erase(it);
    // The node has left the parent's list by now, but its parent pointer is cut only afterwards,
    // so onExit can still ask for the parent.
    if (owned->_running) owned->exitTree();
    owned->_parent = nullptr;
    return owned;
}

void Node::removeChild(Node& child) {
    if (auto owned = release(child)) {
        // The engine takes over the removed node instead of it being destroyed here, so a node may
        // remove itself from its own timer or action.
        if (Engine::exists()) engine().bury(std::move(owned));
        // Without an engine there is no frame to wait for.
    }
}

void Node::removeFromParent() {
    if (_parent) _parent->removeChild(*this);
}

void Node::removeAllChildren() {
    while (!_children.empty()) removeChild(*_children.back());
}

std::unique_ptr<Node> Node::detach() {
    if (!_parent) return nullptr;
    return _parent->release(*this);
}

std::unique_ptr<Node> Node::cloneSelf() const {
    return std::unique_ptr<Node>(new Node(*this));
}

// Copies depth first: each child's subtree is complete, its afterClone included, before it is
// attached, and this node's afterClone runs last.
std::unique_ptr<Node> Node::clone() const {
    auto copy = cloneSelf();
    // In drawing order, which the children may not be stored in yet, so that the copy keeps the order among equal z.
    std::vector<const Node*> order;
    order.reserve(_children.size());
    for (const auto& c : _children) order.push_back(c.get());
    std::stable_sort(order.begin(), order.end(), [](const Node* a, const Node* b) {
        return a->_z != b->_z ? a->_z < b->_z : a->_arrival < b->_arrival;
    });
    // addChild hands out new arrivals in this sorted order, which is how equal z values keep their
    // order in the copy.
    for (const Node* c : order) copy->addChild(c->clone(), c->_z);
    copy->sortChildren();
    copy->afterClone();
    return copy;
}

// --- Stage

void Node::enterAsRoot() {
    _isRoot = true;
    if (!_running) enterTree();
}

void Node::exitAsRoot() {
    if (_running) exitTree();
    _isRoot = false;
}

void Node::enterTree() {
    // Set before onEnter, so that children added there are entered by addChild; the loop below
    // then skips them.
    _running = true;
    _lifetime.setPaused(false);
    // Actions started off the stage were not handed to the ticker by runAction; this is where they
    // begin to tick.
    if (!_actions.empty() && Engine::exists()) engine().tickActions(*this);
    guarded("onEnter", [this] { onEnter(); });
    // A child added by onEnter has entered already.
    for (size_t i = 0; i < _children.size(); ++i)
        if (!_children[i]->_running) _children[i]->enterTree();
}

void Node::exitTree() {
    // Children exit while this node still counts as running, the reverse of entering.
    for (size_t i = 0; i < _children.size(); ++i)
        if (_children[i]->_running) _children[i]->exitTree();
    _running = false;
    _lifetime.setPaused(true);
    guarded("onExit", [this] { onExit(); });
}

// --- Time

void Node::scheduleUpdate() {
    // A second call while the timer is alive does nothing, so update runs once a frame however
    // often this is called.
    if (_updateTimer && engine().scheduler().isScheduled(_updateTimer)) return;
    _updateTimer = engine().scheduler().everyFrame(_lifetime, [this](double dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    if (_updateTimer) engine().scheduler().cancel(_updateTimer);
    _updateTimer = 0;
}

TimerId Node::schedule(Scheduler::Tick tick, double interval, int repeats, double delay) {
    return engine().scheduler().schedule(_lifetime, std::move(tick), interval, repeats, delay);
}

TimerId Node::after(double delay, std::function<void()> fn) {
    return engine().scheduler().after(_lifetime, delay, std::move(fn));
}

TimerId Node::every(double interval, std::function<void()> fn) {
    return engine().scheduler().every(_lifetime, interval, std::move(fn));
}

void Node::cancel(TimerId id) {
    if (Engine::exists()) engine().scheduler().cancel(id);
}

// --- Actions

Action& Node::runAction(std::unique_ptr<Action> action) {
    require(action != nullptr, "Node::runAction() - action is null");
    Action& ref = *action;
    // Stored before it starts, so the action can already be found or stopped from within start.
    // The reference stays good when the list grows, as the action itself lives on the heap.
    _actions.push_back({std::move(action)});
    ref.start(*this);
    if (_running && Engine::exists()) engine().tickActions(*this);
    return ref;
}

void Node::endAction(RunningAction& running) {
    if (running.ended) return;
    // Marked before stop runs, so a stop that leads back here does not stop the same action twice.
    running.ended = true;
    running.action->stop();
}

void Node::dropEndedActions() {
    // While a walk runs, ended actions stay in place: one of them may be the caller.
    if (_actionDepth == 0) std::erase_if(_actions, [](const RunningAction& a) { return a.ended; });
}

void Node::stopAllActions() {
    // Indexed, with the size read on each turn, because stopping an action may run code that
    // starts another and reallocates the list. An action added this way is ended too.
    for (size_t i = 0; i < _actions.size(); ++i) endAction(_actions[i]);
    dropEndedActions();
}

void Node::stopAction(const Action& target) {
    for (size_t i = 0; i < _actions.size(); ++i)
        if (_actions[i].action.get() == &target) endAction(_actions[i]);
    dropEndedActions();
}

void Node::stopActionsByTag(int tag) {
    for (size_t i = 0; i < _actions.size(); ++i)
        if (_actions[i].action->tag() == tag) endAction(_actions[i]);
    dropEndedActions();
}

Action* Node::actionByTag(int tag) const {
    for (const auto& running : _actions)
        if (!running.ended && running.action->tag() == tag) return running.action.get();
    return nullptr;
}

size_t Node::runningActionCount() const {
    return std::count_if(_actions.begin(), _actions.end(), [](const RunningAction& a) { return !a.ended; });
}

size_t Node::endingActionCount() const {
    return std::count_if(_actions.begin(), _actions.end(), [](const RunningAction& a) {
        return !a.ended && dynamic_cast<const FiniteAction*>(a.action.get()) != nullptr;
    });
}

void Node::stepActions(double dt) {
    ++_actionDepth;
    // The count is fixed up front, so actions started during this walk wait for the next step.
    // Nothing is erased while the depth is above zero, which keeps the index valid.
    const size_t count = _actions.size();
    for (size_t i = 0; i < count; ++i) {
        if (_actions[i].ended) continue;
        Action* action = _actions[i].action.get();
        guarded("action", [&] {
            action->step(dt);
            // The entry is looked up again instead of held by reference, since the step may have
            // grown the list. An action stopped by its own step is not asked whether it is done.
            if (!_actions[i].ended && action->done()) endAction(_actions[i]);
        });
    }
    --_actionDepth;
    dropEndedActions();
}

// --- Drawing

void Node::visit(Renderer& renderer, const Mat3& parentWorld, uint8_t parentOpacity, Color3 parentColor) {
    // The whole subtree is skipped, and the displayed opacity and colour keep their values from
    // the last visit.
    if (!_visible) return;
    _displayedOpacity = multiply(_opacity, parentOpacity);
    _displayedColor = {multiply(_color.r, parentColor.r), multiply(_color.g, parentColor.g),
                       multiply(_color.b, parentColor.b)};
    const Mat3 world = parentWorld * localTransform();
    // With cascading on, opacity 128 makes a child of opacity 128 display at 64. With it off,
    // children start from 255 again, so a fade cascaded from further up also ends here.
    const uint8_t childOpacity = _cascadeOpacity ? _displayedOpacity : 255;
    const Color3 childColor = _cascadeColor ? _displayedColor : colors::white;
    sortChildren();
    // A clipping node cuts to its box in world space (the bounds of the box, when turned); nested cuts intersect.
    if (_clipsChildren) renderer.pushClipRect(boxOf(world, _size));
    // Sorting has put negative z first, so one index splits the list: those children are drawn,
    // then this node, then the rest on top.
    size_t i = 0;
    for (; i < _children.size() && _children[i]->_z < 0; ++i)
        _children[i]->visit(renderer, world, childOpacity, childColor);
    draw(renderer, world);
    for (; i < _children.size(); ++i) _children[i]->visit(renderer, world, childOpacity, childColor);
    // Balances the push above, so siblings visited next are not cut to this node's box.
    if (_clipsChildren) renderer.popClipRect();
}

}  // namespace ondavel
