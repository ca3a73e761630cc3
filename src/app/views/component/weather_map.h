#pragma once

#include <vector>

#include "app/models/role_play/weather_info.h"
#include "app/views/component/widget_lookup.h"
#include "engine/core/lifetime.h"
#include "engine/core/scheduler.h"
#include "engine/core/signal.h"

namespace ondavel {

class MapModel;
class RolePlayRole;
class Text;

// The weather dial of a role-play map's main screen, over widgets its host owns: a clock hand that turns once per
// game day, day and night backgrounds, the season, a countdown to the next change between day and night, and an
// animated icon of the weather under way.
class WeatherMap {
public:
    WeatherMap(const WidgetLookup& lookup, MapModel& map, RolePlayRole& role);
    ~WeatherMap();
    WeatherMap(const WeatherMap&) = delete;
    WeatherMap& operator=(const WeatherMap&) = delete;

    // Refreshes the season and the countdown; the host calls it regularly.
    void update();
    Node* getUIChild(std::string_view name) const { return _lookup(name); }
    // Stops listening and cancels the icon's timers; the host calls it when its screen closes.
    void clearData();

    static constexpr int kHandTurnTag = 0x5EA7;
    static constexpr Vec2 kIconPosition{16, 13};
    static constexpr float kIconScale = 1.5f;

private:
    void redraw(const WeatherInfo& info);
    void showIcon(const WeatherInfo& info);
    void showBackground(bool night);

    WidgetLookup _lookup;
    MapModel& _map;
    RolePlayRole& _role;
    Node& _hand;
    Text& _season;
    Text& _time;
    Node& _dayBg;
    Node& _nightBg;
    Node& _effects;
    std::vector<TimerId> _timers;
    Lifetime _lifetime;
};

}  // namespace ondavel
