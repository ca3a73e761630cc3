#pragma once

#include <cstdint>
#include <vector>

namespace ondavel {

// The map's weather: the game clock and the weathers under way.
struct WeatherInfo {
    struct Feature {
        int type = 0;
        // Server seconds.
        int64_t expiredAt = 0;
    };
    // Game seconds; modulo a day, the time of day.
    int64_t gameTime = 0;
    std::vector<Feature> featuresList;
};

}  // namespace ondavel
