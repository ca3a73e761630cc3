/*
 * Sets up both kinds of joystick on one parent, each writing its angle in degrees to a caption of
 * its own. Their looks are shared, and only the listener and the parent area differ. At the end
 * touches are fed straight into handleTouch() with no ending phase, which leaves both sticks held.
 */
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "app/views/component/component_kit_samples.h"
#include "app/views/component/joystick.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/sprite.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

constexpr Vec2 FIXED_AT{230, 250};
constexpr Rect FLOATING_AREA{560, 90, 400, 330};
constexpr float FISH_SPEED = 90;
constexpr Color4 CAPTION{255, 228, 130, 255};
constexpr Color4 AREA_TINT{120, 200, 255, 40};

// Leaves listener and parent unset; the caller fills them in before building the joystick.
Joystick::Params stickLook() {
    return {.normal = "component/joystick_stick.png",
            .press = "component/joystick_stick_press.png",
            .background = "component/joystick_bg.png",
            .backgroundPress = "component/joystick_bg_press.png",
            .normalScale = 0.8F};
}

Text& caption(Node& parent, Vec2 at) {
    auto& text = parent.add<Text>("", 22);
    text.setTextColor(CAPTION);
    text.setOutline(TextOutline{{40, 20, 0, 255}, 2});
    text.setPosition(at);
    return text;
}

}  // namespace

// A fixed stick that steers a fish across the stage, and a floating one inside a lit area; each is shown held, as
// the picture is taken, and answers real touches.
void joystickSample(Node& parent) {
    auto& fish = parent.add<Sprite>("icon/fish_03.png");
    fish.setAnchor({0.5F, 0.5F});
    fish.setScale(0.5F);
    fish.setPosition(parent.size().width / 2, 480);
    Text& fixedAngle = caption(parent, {FIXED_AT.x, FIXED_AT.y - 110});
    // The listener may outlive the fish or the caption, so it holds references it can test instead
    // of plain ones.
    Ref<Sprite> swimmer = &fish;
    Ref<Text> fixedText = &fixedAngle;
    auto params = stickLook();
    params.listener = [swimmer, fixedText](const TouchEvent&, std::optional<double> angle) {
        if (!fixedText || !swimmer) return;
        // A report without an angle, such as the one that ends a touch, clears the caption and
        // leaves the fish where it is.
        if (!angle) return fixedText->setText("");
        fixedText->setText(fmt::format("{:.0f}°", *angle * 180 / std::numbers::pi));
        swimmer->stopAllActions();
        // Each report moves the fish 90 / 6 = 15 units along the angle; at angle 0 that is 15 to
        // the right.
        swimmer->setPosition(swimmer->position() + Vec2{std::cos(*angle), std::sin(*angle)} * (FISH_SPEED / 6));
    };
    auto& fixed = parent.add<Joystick>(std::move(params));
    fixed.setPosition(FIXED_AT);

    auto& area = parent.add<ColorLayer>(AREA_TINT, Size{FLOATING_AREA.width, FLOATING_AREA.height});
    area.setPosition(FLOATING_AREA.x, FLOATING_AREA.y);
    // Centred under the area: x is 560 + 400 / 2 = 760 and y is 90 - 24 = 66.
    Text& floatingAngle = caption(parent, {FLOATING_AREA.center().x, FLOATING_AREA.y - 24});
    Ref<Text> floatingText = &floatingAngle;
    auto floating = stickLook();
    // createFloating() requires this area, adds the joystick to it and listens for touches there.
    floating.parent = &area;
    floating.listener = [floatingText](const TouchEvent&, std::optional<double> angle) {
        if (floatingText) floatingText->setText(angle ? fmt::format("{:.0f}°", *angle * 180 / std::numbers::pi) : "");
    };
    auto& roaming = Joystick::createFloating(std::move(floating));

    // Held as a finger would hold them.
    fixed.handleTouch({.id = 1, .phase = TouchPhase::began, .position = fixed.toWorld({150, 120})});
    roaming.handleTouch({.id = 2, .phase = TouchPhase::began, .position = area.toWorld({250, 160})});
    // The beginning touch only places the floating base with its stick centred; this move, to a
    // point 50 left and 70 up from the first, is what steers it.
    roaming.handleTouch({.id = 2, .phase = TouchPhase::moved, .position = area.toWorld({200, 230})});
}

}  // namespace ondavel
