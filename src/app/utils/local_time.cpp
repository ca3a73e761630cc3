#include "app/utils/local_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/engine.h"

namespace ondavel {

LocalTime localTime(double epochSeconds, int utcOffset) {
    using namespace std::chrono;
    // A time from outside may be no number or beyond the calendar: it is read as the epoch, or as the first or last
    // second of the years 1 to 9999.
    constexpr double earliest = -62135596800.0;
    constexpr double latest = 253402300799.0;
    const double held = std::isnan(epochSeconds) ? 0.0 : std::clamp(epochSeconds, earliest, latest);
    const auto seconds = static_cast<int64_t>(std::floor(held)) + utcOffset;
    const sys_seconds moment{std::chrono::seconds(seconds)};
    const auto day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss time{moment - day};
    return {
        .year = static_cast<int>(date.year()),
        .month = static_cast<int>(static_cast<unsigned>(date.month())),
        .day = static_cast<int>(static_cast<unsigned>(date.day())),
        .hour = static_cast<int>(time.hours().count()),
        .minute = static_cast<int>(time.minutes().count()),
        .second = static_cast<int>(time.seconds().count()),
    };
}

double epochNow() {
    return static_cast<double>(engine().clock().epochMillis()) / 1000.0;
}

LocalTime localNow(double behind) {
    return localTime(epochNow() - behind, engine().clock().utcOffsetSeconds());
}

}  // namespace ondavel
