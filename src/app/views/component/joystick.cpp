/*
 * Turns the phases of a touch into a stick position and reports to a listener. Touches come from
 * the widget's own callbacks, from a listener on the parent area or from an owner, and all of them
 * pass through handleTouch(). A beginning touch sets _touching, moves steer the stick, and
 * finishTouch() restores the resting look. _rest is the point that steering measures from and
 * returns to.
 */
#include "app/views/component/joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/touch_dispatcher.h"

namespace ondavel {
namespace {

constexpr uint8_t SHOWN = 255;

// Searches depth first, so a child is tested before its own descendants and the first match wins.
// Nodes that are not widgets are still searched through.
Widget* findWidget(const Node& node, std::string_view name) {
    for (const auto& child : const_cast<Node&>(node).children()) {
        if (auto* widget = dynamic_cast<Widget*>(child.get()); widget && widget->name() == name) return widget;
        if (Widget* found = findWidget(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Joystick& Joystick::createFloating(Params params) {
    require(params.parent != nullptr, "Joystick::createFloating: no parent area");
    Node* parent = params.parent;
    return parent->add<Joystick>(std::move(params));
}

Joystick::Joystick(Params params) : _params(std::move(params)) {
    if (_params.backgroundPress.empty()) _params.backgroundPress = _params.background;
    setBackgroundImage(_params.background);
    _baseSize = backgroundImage().naturalSize();
    setSize(_baseSize);
    setScale(_params.normalScale);
    setAnchor({0.5F, 0.5F});
    auto& stick = add<Button>(_params.normal, _params.press);
    stick.setName(_params.name);
    stick.setTouchEnabled(false);
    stick.setPosition(Vec2{_baseSize.width / 2, _baseSize.height / 2} + _params.center);
    _stick = &stick;
    // With a base 200 wide and a stick 80 wide the radius is 60, which puts the stick's edge on
    // the base's edge.
    _radius = _params.maxStickRadius.value_or((_baseSize.width - stick.size().width) / 2);
    setOpacity(0);
    // The owner passes touches in, so neither listening path below is set up.
    if (_params.isMultiTouch) return;
    if (!_params.parent) {
        // A fixed joystick hears the touches on its own area, as a control.
        setTouchEnabled(true);
        return;
    }
    Ref<Joystick> self = this;
    TouchHandlers handlers;
    handlers.began = [self](const TouchEvent& e) { return self && self->handleTouch(e); };
    handlers.moved = [self](const TouchEvent& e) {
        if (self) self->handleTouch(e);
    };
    // One handler serves all three phases because handleTouch() switches on the event's own phase.
    handlers.ended = handlers.moved;
    handlers.cancelled = handlers.moved;
    _listener = &engine().touches().listen(*_params.parent, std::move(handlers));
}

bool Joystick::touchBegan(const TouchEvent& event) {
    return handleTouch(event);
}

void Joystick::touchMoved(const TouchEvent& event) {
    handleTouch(event);
}

void Joystick::touchEnded(const TouchEvent& event) {
    handleTouch(event);
}

void Joystick::touchCancelled(const TouchEvent& event) {
    handleTouch(event);
}

Joystick::~Joystick() {
    // The listener is registered with the engine's dispatcher and must be removed there, unless
    // the engine has already gone.
    if (TouchListener* listener = _listener.get(); listener && Engine::exists()) engine().touches().remove(*listener);
}

Widget* Joystick::getWidgetByName(std::string_view name) const {
    if (name.empty()) return nullptr;
    return findWidget(*this, name);
}

void Joystick::setEnabled(bool enabled) {
    _joyEnabled = enabled;
    if (enabled || !_touching) return;
    // Cleared before the report, so a listener asking isTouching() gets false, and later phases of
    // this finger are ignored.
    _touching = false;
    setOpacity(0);
    report({.id = _touchId, .phase = TouchPhase::ended, .position = {}}, std::nullopt);
}

void Joystick::resetHandler() {
    if (_rest) _stick->setPosition(*_rest);
}

void Joystick::steer(Vec2 point) {
    const Vec2 rest = _rest.value_or(_stick->position());
    const double angle = std::atan2(point.y - rest.y, point.x - rest.x);
    // Only the finger's direction counts, not its distance. With the rest at (100, 100), a radius
    // of 60 and a finger straight above, the stick goes to (94, 160).
    _stick->setPosition(rest.x + _radius * static_cast<float>(std::cos(angle)) - STICK_SHIFT_X,
                        rest.y + _radius * static_cast<float>(std::sin(angle)));
    _angle = angle;
}

void Joystick::report(const TouchEvent& event, std::optional<double> angle) {
    if (_params.listener) _params.listener(event, angle);
}

bool Joystick::handleTouch(const TouchEvent& event) {
    if (!_joyEnabled) return false;
    switch (event.phase) {
        case TouchPhase::began: {
            // A second finger is refused while one is held.
            if (_touching) return false;
            _touching = true;
            _touchId = event.id;
            setOpacity(SHOWN);
            setScale(1);
            setBackgroundImage(_params.backgroundPress);
            _lastReport = engine().clock().now();
            // Taken once, before the first steering moves the stick away from it.
            if (!_rest) _rest = _stick->position();
            std::optional<double> angle;
            if (_params.parent) {
                // The base keeps within the area's lower and left edges.
                const Vec2 at = _params.parent->toLocal(event.position);
                // With a base 200 wide, a touch at x = 30 puts the centre at 100, so the left edge
                // lies at 0.
                setPosition(std::max(at.x, _baseSize.width / 2), std::max(at.y, _baseSize.height / 2));
                _stick->setPosition(Vec2{_baseSize.width / 2, _baseSize.height / 2} + _params.center);
            } else {
                steer(toLocal(event.position));
                angle = _angle;
            }
            // A fixed stick already has an angle here; a floating one starts centred and reports
            // none.
            report(event, angle);
            return true;
        }
        case TouchPhase::moved: {
            if (!_touching) return false;
            if (_params.canMove) steer(toLocal(event.position));
            const double now = engine().clock().now();
            // Only reports are held back; the stick has already moved. With an interval of 0.1, a
            // move 0.05 after the last report is kept quiet but still counts as handled.
            if (now - _lastReport <= _params.minInterval) return true;
            _lastReport = now;
            report(event, _params.canMove ? _angle : std::nullopt);
            return true;
        }
        case TouchPhase::ended:
        case TouchPhase::cancelled:
            // A touch it never saw begin has nothing to end.
            if (!_touching) return false;
            finishTouch(event);
            return true;
    }
    return false;
}

void Joystick::finishTouch(const TouchEvent& event) {
    resetHandler();
    setScale(_params.normalScale);
    setBackgroundImage(_params.background);
    // The stick is back at rest by now, but _touching is still set, so a touch begun from inside
    // the listener is refused.
    report(event, std::nullopt);
    _touching = false;
    setOpacity(0);
}

}  // namespace ondavel
