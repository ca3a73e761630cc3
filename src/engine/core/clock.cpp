/*
 * Reads the system's monotonic clock, wall clock and time zone.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

namespace ondavel {

double SystemClock::now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::epochMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::utcOffsetSeconds() const {
    // The offset is the one in force at this moment, so it includes daylight saving: 7200 for a
    // zone two hours ahead.
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace ondavel
