#pragma once

#include <map>
#include <string>

// The constants of the role-play map.
namespace ondavel::MapConst {

// Real seconds of one game day.
constexpr double DAY_TOTAL_TIME = 1440;
// Season type to its name.
inline const std::map<int, std::string>& SeasonName() {
    static const std::map<int, std::string> names{{1, "春"}, {2, "夏"}, {3, "秋"}, {4, "冬"}};
    return names;
}
// Weather type to the animation of its icon in the weather effect.
inline const std::map<int, std::string>& WeatherEffect() {
    static const std::map<int, std::string> animations{{1, "rain"}, {2, "snow"}, {3, "cloudy"}};
    return animations;
}
// The effect that shows the weather icon.
constexpr int WEATHER_EFFECT_ID = 5001;

}  // namespace ondavel::MapConst
