#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/scheduler.h"
#include "engine/core/types.h"

namespace ondavel {

class Action;
struct LayoutRule;
class Renderer;
class ShaderState;

// A scene-graph node. A parent owns its children; everyone else holds a Ref or a name. Coordinates are y up;
// a node's position places its anchor point in the parent's space, measured from the parent's lower-left corner.
// Rotation is in degrees, clockwise. A removed node stays alive until the end of the frame, and everything it owns
// (children, actions, timers, listeners) dies with it.
class Node {
public:
    Node();
    virtual ~Node();
    Node(Node&&) = delete;
    Node& operator=(const Node&) = delete;

    const Lifetime& lifetime() const { return _lifetime; }

    // --- Identity
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    // --- Geometry
    Vec2 position() const { return _position; }
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    float x() const { return _position.x; }
    float y() const { return _position.y; }
    // Anchor as a fraction of the content size: (0, 0) lower left, (0.5, 0.5) centre.
    Vec2 anchor() const { return _anchor; }
    void setAnchor(Vec2 anchor);
    Size size() const { return _size; }
    virtual void setSize(Size size);
    void setSize(float width, float height) { setSize(Size{width, height}); }
    float scaleX() const { return _scale.x; }
    float scaleY() const { return _scale.y; }
    // Both axes; a negative scale mirrors.
    float scale() const { return _scale.x; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, _scale.y); }
    void setScaleY(float y) { setScale(_scale.x, y); }
    float rotation() const { return _rotation; }
    void setRotation(float degrees);
    // The box of the content in the parent's space (the bounding box of the transformed content rectangle).
    Rect boundingBox() const;
    // How this node follows its parent's size when a layout is stretched (see relayout); none keeps it where it is.
    // Clones share it.
    void setLayoutRule(std::shared_ptr<const LayoutRule> rule) { _layoutRule = std::move(rule); }
    const LayoutRule* layoutRule() const { return _layoutRule.get(); }

    // --- Appearance
    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    Color3 color() const { return _color; }
    virtual void setColor(Color3 color) { _color = color; }
    uint8_t opacity() const { return _opacity; }
    virtual void setOpacity(uint8_t opacity) { _opacity = opacity; }
    // When on, this node's opacity (colour) multiplies into its children's.
    void setCascadeOpacity(bool on) { _cascadeOpacity = on; }
    bool cascadeOpacity() const { return _cascadeOpacity; }
    void setCascadeColor(bool on) { _cascadeColor = on; }
    bool cascadeColor() const { return _cascadeColor; }
    // The shader program and uniforms this node draws with; none means the default.
    void setShader(std::shared_ptr<ShaderState> shader) { _shader = std::move(shader); }
    const std::shared_ptr<ShaderState>& shader() const { return _shader; }
    // When on, the children show, and hear touches, only inside this node's box (a scroll view, a clipping panel).
    void setClipsChildren(bool on) { _clipsChildren = on; }
    bool clipsChildren() const { return _clipsChildren; }

    // --- Tree
    Node* parent() const { return _parent; }
    // Adds `child` and returns it. Children with a negative z draw behind this node; equal z keeps the order of
    // addition (a later setZOrder counts as a new addition).
    template <class T>
    T& add(std::unique_ptr<T> child, int z = 0) {
        T& ref = *child;
        addChild(std::unique_ptr<Node>(std::move(child)), z);
        return ref;
    }
    template <class T, class... Args>
        requires std::is_base_of_v<Node, T>
    T& add(Args&&... args) {
        return add(std::make_unique<T>(std::forward<Args>(args)...));
    }
    void addChild(std::unique_ptr<Node> child, int z = 0);
    int zOrder() const { return _z; }
    void setZOrder(int z);
    // The children in drawing order.
    const std::vector<std::unique_ptr<Node>>& children();
    size_t childCount() const { return _children.size(); }
    Node* child(std::string_view name) const;
    Node* childByTag(int tag) const;
    template <class T>
    T* child(std::string_view name) const {
        return dynamic_cast<T*>(child(name));
    }
    // Takes this node out of its parent; it is destroyed at the end of the frame.
    void removeFromParent();
    void removeChild(Node& child);
    void removeAllChildren();
    // Takes this node out of its parent and hands it over alive: for re-parenting and for pools. Its timers and
    // actions stand still until it is on the stage again.
    std::unique_ptr<Node> detach();
    // A copy of this node and its whole subtree: properties and children, not actions, timers or listeners.
    std::unique_ptr<Node> clone() const;
    template <class T>
    std::unique_ptr<T> cloneAs() const {
        auto copy = clone();
        return std::unique_ptr<T>(dynamic_cast<T*>(copy.release()));
    }

    // --- Stage
    // True while the node hangs under the running root.
    bool isRunning() const { return _running; }
    // Marks this node as a stage root (the engine's root, or a test's stand-in): it counts as running.
    void enterAsRoot();
    void exitAsRoot();

    // --- Space
    Mat3 localTransform() const;
    Mat3 worldTransform() const;
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    // The content rectangle in world space (its bounding box).
    Rect worldBox() const;
    // Whether the world point falls on this node's content rectangle.
    virtual bool hitTest(Vec2 world) const;

    // --- Time
    // Calls `update(dt)` every frame while on the stage.
    void scheduleUpdate();
    void unscheduleUpdate();
    TimerId schedule(Scheduler::Tick tick, double interval, int repeats = Scheduler::forever, double delay = 0);
    TimerId after(double delay, std::function<void()> fn);
    TimerId every(double interval, std::function<void()> fn);
    void cancel(TimerId id);

    // --- Actions
    Action& runAction(std::unique_ptr<Action> action);
    void stopAllActions();
    void stopAction(const Action& action);
    void stopActionsByTag(int tag);
    Action* actionByTag(int tag) const;
    size_t runningActionCount() const;
    // Those of them that end by themselves, unlike a forever: an opening animation is over when none are left.
    size_t endingActionCount() const;
    bool hasActions() const { return runningActionCount() > 0; }
    // Advances this node's actions; the engine's action ticker calls it.
    void stepActions(double dt);

    // --- Drawing
    // Draws this node and its subtree. `parentOpacity` and `parentColor` are what the parent cascades.
    virtual void visit(Renderer& renderer, const Mat3& parentWorld, uint8_t parentOpacity, Color3 parentColor);
    // The opacity and colour this node draws with, after cascading; valid during drawing.
    uint8_t displayedOpacity() const { return _displayedOpacity; }
    Color3 displayedColor() const { return _displayedColor; }

protected:
    // Copies the properties of `other`: not its parent, children, actions, timers or listeners.
    Node(const Node& other);
    virtual std::unique_ptr<Node> cloneSelf() const;
    // Called on the copy once its children are in place, to find the children it keeps pointers to.
    virtual void afterClone() {}

    virtual void update(double /*dt*/) {}
    virtual void onEnter() {}
    virtual void onExit() {}
    // Draws this node alone.
    virtual void draw(Renderer& /*renderer*/, const Mat3& /*world*/) {}
    void sortChildren();

private:
    void enterTree();
    void exitTree();
    std::unique_ptr<Node> release(Node& child);
    struct RunningAction;
    void endAction(RunningAction& running);
    void dropEndedActions();

    Lifetime _lifetime;
    std::string _name;
    int _tag = -1;
    Vec2 _position{0, 0};
    Vec2 _anchor{0, 0};
    Size _size;
    Vec2 _scale{1, 1};
    float _rotation = 0;
    bool _visible = true;
    Color3 _color = colors::white;
    uint8_t _opacity = 255;
    bool _cascadeOpacity = false;
    bool _cascadeColor = false;
    bool _clipsChildren = false;
    uint8_t _displayedOpacity = 255;
    Color3 _displayedColor = colors::white;
    std::shared_ptr<ShaderState> _shader;
    std::shared_ptr<const LayoutRule> _layoutRule;

    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    int _z = 0;
    uint64_t _arrival = 0;
    bool _childrenUnsorted = false;
    bool _running = false;
    bool _isRoot = false;

    TimerId _updateTimer = 0;
    struct RunningAction {
        std::unique_ptr<Action> action;
        bool ended = false;
    };
    std::vector<RunningAction> _actions;
    int _actionDepth = 0;
};

// Builds a node. Every node is made through `std::make_unique` or this.
template <class T, class... Args>
std::unique_ptr<T> make(Args&&... args) {
    return std::make_unique<T>(std::forward<Args>(args)...);
}

// Gives a node class its clone: `ONDAVEL_CLONEABLE(Sprite)` inside the class body, which needs a copy constructor.
#define ONDAVEL_CLONEABLE(Class)                        \
protected:                                              \
    std::unique_ptr<Node> cloneSelf() const override {  \
        return std::unique_ptr<Node>(new Class(*this)); \
    }                                                   \
                                                        \
public:

}  // namespace ondavel
