#pragma once

#include "app/models/role_play/weather_info.h"
#include "engine/core/signal.h"

namespace ondavel {

class MapPlayer;

// Whether skills may be used, and which: the normal attack, the skill cells, or both.
struct SkillEnable {
    bool enabled = true;
    bool isContainNormal = false;
    bool isContainSkill = false;
};

// When day turns to night or back: seconds until then, and whether the current day or night lasts the whole game day.
struct DayNightChange {
    double seconds = 0;
    bool wholeDay = false;
};

// The state of a role-play map that its widgets read, with the events they follow.
class MapModel {
public:
    virtual ~MapModel() = default;
    virtual MapPlayer& getCtrlPlayer() = 0;
    virtual int getSceneId() const = 0;
    virtual WeatherInfo getWeatherInfo() const = 0;
    virtual int getWeatherSeason() const = 0;
    virtual bool isNight() const = 0;
    virtual DayNightChange getNextDayNightTime() const = 0;

    Signal<const SkillEnable&> EVENT_ENABLE_SKILL;
    // The id of the skill the server let the player use.
    Signal<int> EVENT_USE_SKILL_RESULT;
    Signal<const WeatherInfo&> EVENT_UPDATE_WEATHER;
};

}  // namespace ondavel
