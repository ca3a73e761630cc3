/*
 * Moves an inner container behind a clipping view by drag, wheel, timed scroll or glide. On each
 * axis its position runs from minPosition, which is zero or negative, up to 0; at y 0 the bottom
 * of the content shows, at the minimum its top. A touch becomes a drag through touchBegan or, when
 * it starts on a child, through interceptTouch; endDrag measures the speed and passes it to
 * released. update then advances a timed scroll or, with no finger down, the glide. These motions
 * end in moveInner, which reports them to the callback.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/ui/touch_dispatcher.h"

namespace ondavel {
namespace {

constexpr const char* kInnerName = "innerContainer";
// Closer than this to an end counts as there; a bounce this close to its end snaps to it.
constexpr float kNear = 0.5F;
// The shortest time a release speed is measured over: one frame.
constexpr double kShortestSpan = 1.0 / 60;

// Cubic ease: fast at first, slow at the end. Half the time covers 1 - 0.5 cubed = 0.875 of the
// way.
float easeOut(double t) {
    const double left = 1 - t;
    return static_cast<float>(1 - left * left * left);
}

}  // namespace

ScrollView::ScrollView(ScrollDirection direction) : _direction(direction) {
    setTouchEnabled(true);
    setClipsChildren(true);
    _inner = &add<Widget>();
    _inner->setName(kInnerName);
    // Records the ends the content already touches, so the first scroll does not announce them as
    // newly reached.
    checkEnds(false);
}

// Only the settings are copied. A running drag or motion and the callback stay behind, and _inner
// is set in afterClone.
ScrollView::ScrollView(const ScrollView& o)
    : Panel(o), _direction(o._direction), _bounce(o._bounce), _inertia(o._inertia) {}

void ScrollView::afterClone() {
    Panel::afterClone();
    // The source's pointer would lead to the source's container, so the copy looks up its own by
    // name.
    _inner = child<Widget>(kInnerName);
    require(_inner != nullptr, "ScrollView: the copy lost its inner container");
    checkEnds(false);
}

void ScrollView::onEnter() {
    Panel::onEnter();
    // Updates drive the timed scroll and the glide, and also the clock that stamps the drag
    // samples.
    scheduleUpdate();
}

void ScrollView::setDirection(ScrollDirection direction) {
    _direction = direction;
    stopScroll();
    geometryChanged();
    checkEnds(false);
}

void ScrollView::setSize(Size size) {
    Panel::setSize(size);
    // Passing the present size again raises the container to the new view size where it is smaller
    // and brings its position within the new ends. A container that is larger keeps its size.
    setInnerSize(_inner->size());
    geometryChanged();
}

void ScrollView::setInnerSize(Size wanted) {
    const Size view = size();
    const Size old = _inner->size();
    const Size now{std::max(wanted.width, view.width), std::max(wanted.height, view.height)};
    const Vec2 at = _inner->position();
    // The container is never smaller than the view, which keeps content shorter than the view at
    // its top. For a view 100 high, growing from 300 to 400 with y at -200 gives -200 + 300 - 400
    // = -300, again the top. The position is set without moveInner, so no scroll event goes out.
    _inner->setSize(now);
    // Keep the content's top edge where it was, then within the ends.
    _inner->setPosition(clampToEnds({at.x, at.y + old.height - now.height}));
    checkEnds(false);
}

Vec2 ScrollView::minPosition() const {
    // A view of 100 over content of 300 gives -200. Content that just fits gives 0, where both
    // ends coincide. The cap at 0 also keeps the bounds in clampToEnds in order.
    return {std::min(0.0F, size().width - _inner->size().width), std::min(0.0F, size().height - _inner->size().height)};
}

Vec2 ScrollView::clampToEnds(Vec2 p) const {
    const Vec2 low = minPosition();
    return {std::clamp(p.x, low.x, 0.0F), std::clamp(p.y, low.y, 0.0F)};
}

// --- Timed scrolls

float ScrollView::verticalAt(float percent) const {
    // Percentages run from the top down while y runs up: with a minimum of -200, 0 gives -200, 25
    // gives -150 and 100 gives 0.
    return minPosition().y * (1 - std::clamp(percent, 0.0F, 100.0F) / 100);
}

float ScrollView::horizontalAt(float percent) const {
    return minPosition().x * std::clamp(percent, 0.0F, 100.0F) / 100;
}

void ScrollView::scrollToTop(double seconds) {
    scrollTo({innerPosition().x, minPosition().y}, seconds);
}

void ScrollView::scrollToBottom(double seconds) {
    scrollTo({innerPosition().x, 0}, seconds);
}

void ScrollView::scrollToLeft(double seconds) {
    scrollTo({0, innerPosition().y}, seconds);
}

void ScrollView::scrollToRight(double seconds) {
    scrollTo({minPosition().x, innerPosition().y}, seconds);
}

void ScrollView::scrollToPercent(float percent, double seconds) {
    scrollToPercent(Vec2{percent, percent}, seconds);
}

void ScrollView::scrollToPercent(Vec2 percent, double seconds) {
    // A NaN would pass through the clamps and end up in the container's position.
    if (std::isnan(percent.x) || std::isnan(percent.y)) return;
    const Vec2 at = innerPosition();
    scrollTo({scrollsX() ? horizontalAt(percent.x) : at.x, scrollsY() ? verticalAt(percent.y) : at.y}, seconds);
}

Vec2 ScrollView::scrolledPercent() const {
    const Vec2 low = minPosition();
    const Vec2 at = clampToEnds(innerPosition());
    // The inverse of verticalAt and horizontalAt: y at -150 with a minimum of -200 gives 100 - 75
    // = 25. Content past an end reads as at that end, and an axis without room to scroll reads 0.
    return {low.x < 0 ? at.x / low.x * 100 : 0, low.y < 0 ? 100 - at.y / low.y * 100 : 0};
}

void ScrollView::scrollTo(Vec2 position, double seconds) {
    // A new scroll replaces the glide and the timed scroll under way, and starts from wherever the
    // content is now.
    _velocity = {0, 0};
    _timed.reset();
    const Vec2 target = clampToEnds(position);
    if (seconds <= 0) {
        moveInner(target);
        return;
    }
    _timed = Timed{innerPosition(), target, seconds};
}

bool ScrollView::autoScrolling() const {
    // Content past an end with no finger on it still counts as moving, even at zero speed, because
    // glide has yet to bring it back.
    return _timed || _velocity != Vec2{0, 0} || (!_drag && clampToEnds(innerPosition()) != innerPosition());
}

void ScrollView::stopScroll() {
    _timed.reset();
    _velocity = {0, 0};
}

// --- Dragging

bool ScrollView::touchBegan(const TouchEvent& event) {
    // A second finger is held, but only the first one drags.
    if (!_drag) beginDrag(event.id, event.position, false);
    return true;
}

void ScrollView::touchMoved(const TouchEvent& event) {
    if (_drag && _drag->id == event.id) dragTo(event.position);
}

void ScrollView::touchEnded(const TouchEvent& event) {
    if (_drag && _drag->id == event.id) endDrag();
}

void ScrollView::touchCancelled(const TouchEvent& event) {
    // A cancelled drag ends like a lifted finger, so content left past an end can still return.
    if (_drag && _drag->id == event.id) endDrag();
}

// Measures only movement the view can follow: a sideways move over a vertical view counts as 0 and
// does not bring it nearer to taking the touch.
float ScrollView::along(Vec2 from, Vec2 to) const {
    const Vec2 moved = to - from;
    switch (_direction) {
        case ScrollDirection::vertical: return std::abs(moved.y);
        case ScrollDirection::horizontal: return std::abs(moved.x);
        case ScrollDirection::both: return glm::length(moved);
    }
    return 0;
}

void ScrollView::interceptTouch(const TouchEvent& event, Widget& sender) {
    if (_drag && _drag->id == event.id) return;  // ours already: the widget's cancel echoes back
    // A scroll view inside that has taken this drag keeps it.
    if (const auto* inside = dynamic_cast<const ScrollView*>(&sender);
        inside && inside->_drag && inside->_drag->id == event.id && inside->_drag->locked) {
        // Stops watching, so this view does not take the touch later in the same gesture.
        if (_watched == event.id) _watched.reset();
        return;
    }
    switch (event.phase) {
        case TouchPhase::began:
            if (_drag) return;
            _watched = event.id;
            _watchedFrom = event.position;
            stopScroll();  // a finger on moving content holds it
            return;
        case TouchPhase::moved: {
            if (_watched != event.id || _drag) return;
            // Until the finger has travelled past the threshold, the touch stays with the widget
            // it began on.
            if (along(_watchedFrom, event.position) <= kDragThreshold) return;
            _watched.reset();
            engine().touches().takeOver(event.id, touchListener());
            // The drag starts at the present point, not where the finger went down, so the content
            // does not jump by the distance already covered. It starts locked, which tells a
            // scroll view outside this one to leave it alone.
            beginDrag(event.id, event.position, true);
            return;
        }
        case TouchPhase::ended:
        case TouchPhase::cancelled:
            if (_watched == event.id) _watched.reset();
            return;
    }
}

void ScrollView::beginDrag(int id, Vec2 point, bool locked) {
    stopScroll();
    _drag = Drag{id, point, point, {{_time, point}}, locked};
}

// Needs a drag in progress; the callers have matched its id. Once locked, a drag stays locked even
// if the finger comes back to its start.
void ScrollView::dragTo(Vec2 point) {
    if (!_drag->locked && along(_drag->from, point) > kDragThreshold) _drag->locked = true;
    Vec2 delta = point - _drag->last;
    _drag->last = point;
    _drag->samples.emplace_back(_time, point);
    while (_drag->samples.size() > 2 && _drag->samples.front().first < _time - kVelocityWindow)
        _drag->samples.pop_front();
    // The samples above keep the full finger path; the axis that does not scroll is dropped here
    // and again in endDrag.
    if (!scrollsX()) delta.x = 0;
    if (!scrollsY()) delta.y = 0;

    const Vec2 low = minPosition();
    const Vec2 at = innerPosition();
    Vec2 next = at + delta;
    for (int axis = 0; axis < 2; ++axis) {
        const float limit = axis == 0 ? size().width / 2 : size().height / 2;
        const bool outside = next[axis] < low[axis] || next[axis] > 0;
        if (!outside) continue;
        if (!_bounce) {
            next[axis] = std::clamp(next[axis], low[axis], 0.0F);
            continue;
        }
        // Past an end, the content follows the finger reluctantly, and only so far.
        next[axis] = at[axis] + delta[axis] * kOverscrollResistance;
        // The content goes at most half a view past an end: with a width of 400 and a minimum of
        // -600, x stays between -800 and 200.
        next[axis] = std::clamp(next[axis], low[axis] - limit, limit);
    }
    moveInner(next);
}

void ScrollView::endDrag() {
    auto& samples = _drag->samples;
    while (!samples.empty() && samples.front().first < _time - kVelocityWindow) samples.pop_front();
    Vec2 velocity{0, 0};
    if (samples.size() >= 2) {
        // Touches between two updates carry the same time, so the span can be 0. The floor turns
        // 10 units in no measured time into 600 a second instead of a division by zero. Samples
        // older than the window are gone by now, so a finger held still before lifting gives no
        // speed.
        const double span = std::max(samples.back().first - samples.front().first, kShortestSpan);
        velocity = (samples.back().second - samples.front().second) / static_cast<float>(span);
    }
    // Cleared before released runs, so that code sees no drag in progress. The samples go with it,
    // which is why the speed is worked out first.
    _drag.reset();
    if (!scrollsX()) velocity.x = 0;
    if (!scrollsY()) velocity.y = 0;
    released(velocity);
}

void ScrollView::released(Vec2 velocity) {
    // Without inertia the speed stays 0, but glide still brings content back from past an end when
    // bounce is on.
    if (!_inertia) return;
    _velocity = {std::clamp(velocity.x, -kMaxSpeed, kMaxSpeed), std::clamp(velocity.y, -kMaxSpeed, kMaxSpeed)};
}

bool ScrollView::wheelScrolled(const WheelEvent& event) {
    const Vec2 at = innerPosition();
    const float amount = event.delta * kWheelStep;
    // Away from the user moves the content down (toward its top), or right (toward its left) in a row.
    const Vec2 target = clampToEnds(scrollsY() ? Vec2{at.x, at.y - amount} : Vec2{at.x + amount, at.y});
    // False when the content is already at that end. Both sides are clamped, so returning from
    // past an end does not count as a scroll.
    if (target == clampToEnds(at)) return false;
    stopScroll();
    moveInner(target);
    return true;
}

// --- Motion

void ScrollView::update(double dt) {
    // Runs on even while nothing moves, because drag samples are stamped with it.
    _time += dt;
    if (_timed) {
        _timed->elapsed += dt;
        // scrollTo jumps at once for zero or negative seconds, so the duration here is not 0. The
        // cap makes a late last step land exactly on the target.
        const double t = std::min(1.0, _timed->elapsed / _timed->duration);
        const Vec2 target = _timed->to;
        moveInner(_timed->from + (target - _timed->from) * easeOut(t));
        if (t >= 1) _timed.reset();
        return;
    }
    // A held finger suspends the glide, so the bounce does not pull against it.
    if (!_drag) glide(dt);
}

void ScrollView::glide(double dt) {
    const float seconds = static_cast<float>(dt);
    const Vec2 low = minPosition();
    Vec2 at = innerPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !scrollsX() : !scrollsY()) continue;
        float& v = _velocity[axis];
        float& p = at[axis];
        // The nearest allowed position; over is 0 within the ends and otherwise carries the sign
        // of the side the content is past.
        const float end = std::clamp(p, low[axis], 0.0F);
        const float over = p - end;
        if (over == 0 || !_bounce) {
            if (over != 0) v = 0;
            p += v * seconds;
            // The exponential makes the slowing depend on elapsed time: two half steps reduce the
            // speed as much as one whole step.
            v *= std::exp(-kFriction * seconds);
            if (std::abs(v) < kStopSpeed) v = 0;
            if (!_bounce && (p < low[axis] || p > 0)) {
                p = std::clamp(p, low[axis], 0.0F);
                v = 0;
            }
        } else if (v * over > 0) {
            // Still heading out: brake hard.
            p += v * seconds;
            v *= std::exp(-kOverscrollFriction * seconds);
            if (std::abs(v) < kStopSpeed) v = 0;
        } else {
            v = 0;
            // The distance shrinks by a factor between 0 and 1, so the content nears the end
            // without crossing it. That alone would take many steps to finish, hence the snap
            // below.
            const float left = over * std::exp(-kBounceRate * seconds);
            p = std::abs(left) < kNear ? end : end + left;
        }
    }
    moveInner(at);
}

void ScrollView::moveInner(Vec2 position) {
    // glide calls this on each update, even at rest; without this test a still view would keep
    // sending scrolling events.
    if (position == innerPosition()) return;
    _inner->setPosition(position);
    emit(ScrollEvent::scrolling);
    // After the scrolling event, so a callback hears of the movement before the end it reached.
    checkEnds(true);
}

void ScrollView::checkEnds(bool announce) {
    const Vec2 low = minPosition();
    const Vec2 at = innerPosition();
    // With a minimum of -200 the top counts from -199.5 down and the bottom from -0.5 up. When the
    // content just fits, both hold at once.
    const bool top = scrollsY() && at.y <= low.y + kNear;
    const bool bottom = scrollsY() && at.y >= -kNear;
    const bool left = scrollsX() && at.x >= -kNear;
    const bool right = scrollsX() && at.x <= low.x + kNear;
    const bool newTop = top && !_atTop, newBottom = bottom && !_atBottom;
    const bool newLeft = left && !_atLeft, newRight = right && !_atRight;
    // Stored before any event goes out, so a callback that scrolls again compares against the
    // present state. An end is announced on arrival and not again until the content has left it.
    _atTop = top;
    _atBottom = bottom;
    _atLeft = left;
    _atRight = right;
    if (!announce) return;
    if (newTop) emit(ScrollEvent::reachedTop);
    if (newBottom) emit(ScrollEvent::reachedBottom);
    if (newLeft) emit(ScrollEvent::reachedLeft);
    if (newRight) emit(ScrollEvent::reachedRight);
}

void ScrollView::emit(ScrollEvent event) {
    // Works on a copy, so the callback may replace itself while it runs.
    if (auto fn = _onScroll) guarded("onScroll", [&] { fn(event); });
}

}  // namespace ondavel
