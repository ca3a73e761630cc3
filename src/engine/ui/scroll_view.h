#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/ui/panel.h"

namespace ondavel {

enum class ScrollDirection { vertical, horizontal, both };

enum class ScrollEvent { scrolling, reachedTop, reachedBottom, reachedLeft, reachedRight };

// A window onto a larger content, the inner container, which a finger drags along the view's direction and which
// glides on after the finger lets go, bouncing back from past its ends. It clips its children to its box. A touch
// that begins on a widget inside and then moves more than kDragThreshold along the scroll direction becomes a drag:
// the widget hears `cancelled`. The mouse wheel scrolls it too.
//
// The inner container's position is where its lower-left corner sits in the view: (0, 0) shows the content's
// bottom-left; the top is shown when its top edge meets the view's. Percents run from the top (0) to the bottom
// (100) and from the left (0) to the right (100).
class ScrollView : public Panel {
public:
    // Design units a touch on a widget inside moves along the direction before the view takes it over.
    static constexpr float kDragThreshold = 8;
    // Inertia slows by e every 1/kFriction seconds; below kStopSpeed (design units a second) it stops.
    static constexpr float kFriction = 4;
    static constexpr float kStopSpeed = 8;
    static constexpr float kMaxSpeed = 4000;
    // Past an end, inertia brakes at this rate, and the content springs back at kBounceRate.
    static constexpr float kOverscrollFriction = 25;
    static constexpr float kBounceRate = 12;
    // A drag past an end moves the content by this share of the finger's motion, up to half the view.
    static constexpr float kOverscrollResistance = 0.5F;
    // The speed a drag ends with is measured over its last moments.
    static constexpr double kVelocityWindow = 0.1;
    // Design units per notch of the wheel.
    static constexpr float kWheelStep = 40;

    explicit ScrollView(ScrollDirection direction = ScrollDirection::vertical);
    ONDAVEL_CLONEABLE(ScrollView)

    void setDirection(ScrollDirection direction);
    ScrollDirection direction() const { return _direction; }
    // The content: add children here.
    Widget& inner() const { return *_inner; }
    // The content's size, never smaller than the view; the top of the content stays where it was.
    void setInnerSize(Size size);
    Size innerSize() const { return _inner->size(); }
    Vec2 innerPosition() const { return _inner->position(); }
    void setBounceEnabled(bool on) { _bounce = on; }
    bool bounceEnabled() const { return _bounce; }
    void setInertiaEnabled(bool on) { _inertia = on; }
    bool inertiaEnabled() const { return _inertia; }

    // Scrolls there in `seconds`, slowing down at the end; 0 jumps.
    void scrollToTop(double seconds);
    void scrollToBottom(double seconds);
    void scrollToLeft(double seconds);
    void scrollToRight(double seconds);
    // Along the view's direction (both ways when it scrolls both ways).
    void scrollToPercent(float percent, double seconds);
    // Horizontal and vertical percents, for a view that scrolls both ways.
    void scrollToPercent(Vec2 percent, double seconds);
    void jumpToTop() { scrollToTop(0); }
    void jumpToBottom() { scrollToBottom(0); }
    void jumpToLeft() { scrollToLeft(0); }
    void jumpToRight() { scrollToRight(0); }
    void jumpToPercent(float percent) { scrollToPercent(percent, 0); }
    void jumpToPercent(Vec2 percent) { scrollToPercent(percent, 0); }
    // Where the view is now, as horizontal and vertical percents.
    Vec2 scrolledPercent() const;
    // True while the content moves on its own: gliding, bouncing back, or on a timed scroll.
    bool autoScrolling() const;
    // Stops gliding and timed scrolls where the content is.
    void stopScroll();
    // Called when the content moves, and when it reaches an end it was not at. Replaces the previous callback.
    void onScroll(std::function<void(ScrollEvent)> fn) { _onScroll = std::move(fn); }

    void setSize(Size size) override;
    using Node::setSize;

protected:
    ScrollView(const ScrollView& other);
    void afterClone() override;
    void onEnter() override;
    void update(double dt) override;
    Node& layoutContainer() override { return *_inner; }

    bool touchBegan(const TouchEvent& event) override;
    void touchMoved(const TouchEvent& event) override;
    void touchEnded(const TouchEvent& event) override;
    void touchCancelled(const TouchEvent& event) override;
    void interceptTouch(const TouchEvent& event, Widget& sender) override;
    bool wheelScrolled(const WheelEvent& event) override;

    // A drag has ended with `velocity` (design units a second, along the direction): glides on by default.
    virtual void released(Vec2 velocity);
    // The view's size or direction changed: a list lays its items out again.
    virtual void geometryChanged() {}
    // Moves the content to `position` in `seconds` (0 jumps), kept within the ends.
    void scrollTo(Vec2 position, double seconds);
    // The lowest and highest positions of the content that keep the view covered.
    Vec2 minPosition() const;
    Vec2 maxPosition() const { return {0, 0}; }
    bool dragging() const { return _drag.has_value(); }

private:
    struct Drag {
        int id;
        Vec2 from;
        Vec2 last;
        std::deque<std::pair<double, Vec2>> samples;  // (time, point)
        // Past the threshold along this view's direction: the views around leave the touch to it.
        bool locked;
    };
    struct Timed {
        Vec2 from;
        Vec2 to;
        double duration;
        double elapsed = 0;
    };

    bool scrollsX() const { return _direction != ScrollDirection::vertical; }
    bool scrollsY() const { return _direction != ScrollDirection::horizontal; }
    Vec2 clampToEnds(Vec2 position) const;
    // How far a move from `from` to `to` goes along the scroll direction.
    float along(Vec2 from, Vec2 to) const;
    void beginDrag(int id, Vec2 point, bool locked);
    void dragTo(Vec2 point);
    void endDrag();
    void glide(double dt);
    void moveInner(Vec2 position);
    void checkEnds(bool announce);
    void emit(ScrollEvent event);
    float verticalAt(float percent) const;
    float horizontalAt(float percent) const;

    Widget* _inner = nullptr;
    ScrollDirection _direction;
    bool _bounce = true;
    bool _inertia = true;
    std::optional<Drag> _drag;
    std::optional<int> _watched;  // a touch held by a widget inside, and where it began
    Vec2 _watchedFrom{0, 0};
    Vec2 _velocity{0, 0};
    std::optional<Timed> _timed;
    double _time = 0;
    bool _atTop = false, _atBottom = false, _atLeft = false, _atRight = false;
    std::function<void(ScrollEvent)> _onScroll;
};

}  // namespace ondavel
