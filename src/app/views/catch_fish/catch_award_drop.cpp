/*
 * Assembles the prize in the constructor and plays its whole show on entering the scene: grow,
 * hold, lose the light and title, fly to the seat, leave. Board y points down and scene y up, so
 * the start and the target are both flipped against the board height. A picture that cannot be
 * made is left out and the rest still plays.
 */
#include "app/views/catch_fish/catch_award_drop.h"

#include <cmath>

#include "app/models/catch_fish/catch_fish_model.h"
#include "app/utils/res_path.h"
#include "app/views/catch_fish/room_animation.h"
#include "app/views/component/widget_factory.h"
#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

constexpr double kBoardHeight = 576;
constexpr double kLightTurn = 3;
constexpr float kTitleY = 120;
constexpr float kAmountY = -100;
constexpr float kAmountSize = 40;
constexpr double kGrowTime = 0.5;
constexpr float kShownScale = 0.7F;
constexpr double kWait = 0.5;
constexpr uint8_t kArrivalOpacity = 50;
constexpr float kArrivalScale = 0.3F;

}  // namespace

CatchAwardDrop::CatchAwardDrop(const CatchAwardDropParams& params) : _params(params) {
    // Lets the fade of this node reach its child pictures.
    setCascadeOpacity(true);
    setPosition(static_cast<float>(params.x), static_cast<float>(kBoardHeight - params.y));
    if (auto light = makeRoomSprite("common/res_light.png")) {
        light->setAnchor({0.5F, 0.5F});
        _light = &add(std::move(light));
        _light->runAction(forever(rotateBy(kLightTurn, 360)));
    }
    if (auto title = makeRoomSprite("common/res_title.png")) {
        title->setAnchor({0.5F, 0.5F});
        title->setPosition(0, kTitleY);
        _title = &add(std::move(title));
    }
    if (auto icon = makeRoomSprite(resPath::getIcon(params.icon + ".png"))) {
        icon->setAnchor({0.5F, 0.5F});
        add(std::move(icon));
    }
    // A single prize gets no "x1".
    if (params.amount > 1) {
        auto text = WidgetFactory::label({.text = "x" + std::to_string(params.amount), .fontSize = kAmountSize});
        text->setShadow(TextShadow{.color = {0, 0, 0, 255}, .offset = {2, -2}, .blur = 2});
        text->setAnchor({0.5F, 0.5F});
        text->setPosition(0, kAmountY);
        _amount = &add(std::move(text));
    }
    // Starts from nothing, so that the first action can grow it.
    setScale(0);
}

void CatchAwardDrop::onEnter() {
    // Entering the scene again must not start a second run.
    if (_started) return;
    _started = true;
    engine().audio().playEffect(resPath::getSound("treasure_case"));
    const bool turned = _params.model && _params.model->isRotate();
    // A negative scale turns the picture by half, to counter a turned board. The arrival scale
    // takes the same sign, or the picture would shrink through zero and flip in flight.
    const float shown = turned ? -kShownScale : kShownScale;
    // A seat number out of range falls back to 3, which keeps the index into GUN_POS valid.
    const int seat = _params.pos >= 1 && _params.pos <= CatchFishModel::SEAT_COUNT ? _params.pos : 3;
    const Vec2 seatPoint = CatchFishModel::GUN_POS[seat - 1];
    const Vec2 target{seatPoint.x, static_cast<float>(kBoardHeight) - seatPoint.y};
    // Flipping y does not change a distance, so board coordinates serve here: 300 across and 400
    // down is 500, one second at 500 a second.
    const double flight = std::hypot(seatPoint.x - _params.x, seatPoint.y - _params.y) / FLIGHT_SPEED;
    const float arrival = turned ? -kArrivalScale : kArrivalScale;
    runAction(sequence(backOut(scaleTo(kGrowTime, shown)), delay(kWait), call([this] {
                           if (_light) _light->setVisible(false);
                           if (_title) _title->setVisible(false);
                       }),
                       parallel(fadeTo(flight, kArrivalOpacity), scaleTo(flight, arrival), moveTo(flight, target)),
                       removeSelf()));
}

}  // namespace ondavel
