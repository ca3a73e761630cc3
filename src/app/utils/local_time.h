#pragma once

#include <cstdint>

namespace ondavel {

// A moment as the wall clock of a time zone shows it.
struct LocalTime {
    int year = 1970;
    // 1 to 12, and 1 to 31.
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    int minuteOfDay() const { return hour * 60 + minute; }
};

// `epochSeconds` (UTC, with a fraction) in the zone `utcOffset` seconds east of UTC.
LocalTime localTime(double epochSeconds, int utcOffset);
// Now on the engine's clock, in its time zone, shifted back by `behind` seconds (another clock that runs behind).
LocalTime localNow(double behind = 0);
// The engine's clock in epoch seconds, with a fraction.
double epochNow();

}  // namespace ondavel
