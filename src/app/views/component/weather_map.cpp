/*
 * Drives a weather dial over widgets that belong to the host. A weather signal leads to redraw,
 * which sets the hand, the background and the icon; the host's calls to update refresh the season
 * and countdown texts between signals. The icon also renews itself by a timer when the weather it
 * shows runs out. Callbacks capture this object, so clearData, which the destructor also calls,
 * has to cut them off before it goes.
 */
#include "app/views/component/weather_map.h"

#include <cmath>

#include <fmt/format.h>

#include "app/app.h"
#include "app/models/role_play/map_const.h"
#include "app/models/role_play/map_model.h"
#include "app/models/role_play/role_play_role.h"
#include "app/views/component/effect.h"
#include "engine/action/actions.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

constexpr int64_t kDaySeconds = 86400;
constexpr std::string_view kSunAnimation = "sun";

}  // namespace

WeatherMap::WeatherMap(const WidgetLookup& lookup, MapModel& map, RolePlayRole& role)
    : _lookup(lookup),
      _map(map),
      _role(role),
      _hand(needWidget<Node>(lookup, "imgRadoLine", "WeatherMap")),
      _season(needWidget<Text>(lookup, "txtSeason", "WeatherMap")),
      _time(needWidget<Text>(lookup, "txtTime", "WeatherMap")),
      _dayBg(needWidget<Node>(lookup, "imgDayBg", "WeatherMap")),
      _nightBg(needWidget<Node>(lookup, "imgNightBg", "WeatherMap")),
      _effects(needWidget<Node>(lookup, "pnlWeatherEffect", "WeatherMap")) {
    _map.EVENT_UPDATE_WEATHER.connect(_lifetime, [this](const WeatherInfo& info) { redraw(info); });
    // The signal reports only later changes, so the first picture is drawn by hand.
    redraw(_map.getWeatherInfo());
}

WeatherMap::~WeatherMap() {
    clearData();
}

void WeatherMap::update() {
    auto it = MapConst::SeasonName().find(_map.getWeatherSeason());
    _season.setText(it == MapConst::SeasonName().end() ? std::string() : it->second);
    const DayNightChange change = _map.getNextDayNightTime();
    if (change.wholeDay) {
        const bool night = _map.isNight();
        _time.setText(_T(night ? "ALL_IN_NIGHT" : "ALL_IN_DAY"));
        showBackground(night);
        return;
    }
    // Written as a negation so that a NaN is turned away along with negative values before the
    // cast to an integer.
    if (!(change.seconds >= 0)) {
        _time.setText("-");
        return;
    }
    // Fractions are dropped: 3725.9 becomes 3725 and reads 01:02:05. Hours are not wrapped at 24.
    const auto left = static_cast<int64_t>(std::floor(change.seconds));
    _time.setText(fmt::format("{:02d}:{:02d}:{:02d}", left / 3600, left / 60 % 60, left % 60));
}

void WeatherMap::clearData() {
    _lifetime.renew();
    for (TimerId id : _timers) engine().scheduler().cancel(id);
    _timers.clear();
}

void WeatherMap::redraw(const WeatherInfo& info) {
    // The second modulo keeps a negative time in range: -3600 becomes 82800, or 345 degrees. At
    // 21600 the angle is 90 and the rotation 0.
    const auto timeOfDay = static_cast<double>(((info.gameTime % kDaySeconds) + kDaySeconds) % kDaySeconds);
    const auto angle = static_cast<float>(timeOfDay / kDaySeconds * 360);
    // The old turn must stop first, or two rotations would add up on the hand.
    _hand.stopActionsByTag(kHandTurnTag);
    _hand.setRotation(angle - 90);
    auto turn = rotateBy(MapConst::DAY_TOTAL_TIME, 360);
    turn->setTag(kHandTurnTag);
    _hand.runAction(std::move(turn));
    showBackground(_map.isNight());
    showIcon(info);
}

void WeatherMap::showBackground(bool night) {
    _nightBg.setVisible(night);
    _dayBg.setVisible(!night);
}

void WeatherMap::showIcon(const WeatherInfo& info) {
    _effects.removeAllChildren();
    for (TimerId id : _timers) engine().scheduler().cancel(id);
    _timers.clear();
    const int64_t now = _role.getServerTime();
    std::string animation(kSunAnimation);
    for (const auto& feature : info.featuresList) {
        auto it = MapConst::WeatherEffect().find(feature.type);
        // The first feature in the list that has a known effect and has not expired wins. With now
        // at 120, one ending at 100 is skipped and one ending at 160 is shown, with a timer of 40.
        // When none qualifies, the sun stays and no timer is set.
        if (it == MapConst::WeatherEffect().end() || feature.expiredAt <= now) continue;
        animation = it->second;
        _timers.push_back(engine().scheduler().after(_lifetime, static_cast<double>(feature.expiredAt - now),
                                                     [this] { showIcon(_map.getWeatherInfo()); }));
        break;
    }
    auto& icon = _effects.add<Effect>(EffectParams{.effectId = MapConst::WEATHER_EFFECT_ID, .times = 0});
    icon.setPosition(kIconPosition);
    icon.setScale(kIconScale);
    icon.play(std::nullopt, animation, 0);
}

}  // namespace ondavel
