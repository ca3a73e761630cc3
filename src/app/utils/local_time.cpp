#include "app/utils/local_time.h"

#include <chrono>
#include <cmath>

#include "engine/engine.h"

namespace ondavel {

LocalTime localTime(double epochSeconds, int utcOffset) {
    using namespace std::chrono;
    const auto seconds = static_cast<int64_t>(std::floor(epochSeconds)) + utcOffset;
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
