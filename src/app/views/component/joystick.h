#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/platform/input.h"
#include "engine/ui/panel.h"

namespace ondavel {

class Button;
class TouchListener;

// An on-screen movement stick: a round base with a stick that, while touched, jumps to the base's rim in the
// direction of the finger and reports that direction. A fixed joystick hears touches on its own area; a floating
// one lives in a larger parent and jumps to wherever a touch begins there. At rest it is invisible.
class Joystick : public Panel {
public:
    // The stick sits this much left of the rim point it steers to.
    static constexpr float STICK_SHIFT_X = 6;

    // `angle` is radians anticlockwise from east, y up; none when the stick did not steer.
    using Listener = std::function<void(const TouchEvent& event, std::optional<double> angle)>;

    struct Params {
        std::string normal;
        std::string press;
        std::string background;
        // The base while touched; empty takes `background`.
        std::string backgroundPress;
        Listener listener;
        float normalScale = 1;
        // From the stick's rest to where a touch puts it; none takes (base width - stick width) / 2.
        std::optional<float> maxStickRadius;
        // The owner hands it the touches of the finger that steers it (see handleTouch) and it listens to none.
        bool isMultiTouch = false;
        bool canMove = true;
        // Moves no later than this after the last report are not reported.
        double minInterval = 0;
        // The stick's rest, off the base's centre.
        Vec2 center{};
        std::string name = "btnStick";
        // A floating joystick's area (a plain node), which it is added to; none makes a fixed joystick.
        Node* parent = nullptr;
    };

    // A floating joystick is added to `params.parent` and returned from there; a fixed one is returned to be added.
    static Joystick& createFloating(Params params);
    explicit Joystick(Params params);
    ~Joystick() override;

    Button& getStickWidget() const { return *_stick; }
    // The widget of that name anywhere inside, or none.
    Widget* getWidgetByName(std::string_view name) const;
    bool isTouching() const { return _touching; }
    // While disabled every touch is ignored; disabling during a touch ends it at once, with an "ended" report.
    void setEnabled(bool enabled);
    bool isJoystickEnabled() const { return _joyEnabled; }
    // One phase of a touch, in world coordinates; false when a beginning touch is refused.
    bool handleTouch(const TouchEvent& event);
    // Puts the stick back at its rest.
    void resetHandler();

protected:
    bool touchBegan(const TouchEvent& event) override;
    void touchMoved(const TouchEvent& event) override;
    void touchEnded(const TouchEvent& event) override;
    void touchCancelled(const TouchEvent& event) override;

private:
    void steer(Vec2 point);
    void finishTouch(const TouchEvent& event);
    void report(const TouchEvent& event, std::optional<double> angle);

    Params _params;
    Button* _stick = nullptr;
    float _radius = 0;
    bool _joyEnabled = true;
    bool _touching = false;
    std::optional<Vec2> _rest;
    std::optional<double> _angle;
    double _lastReport = 0;
    int _touchId = 0;
    Size _baseSize{};
    Ref<TouchListener> _listener;
};

}  // namespace ondavel
