#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ondavel {

struct ActivityTimeInfo;

// The texts the activities show for their windows. Dates are in the device's time zone, `utcOffset` seconds east.

// "28 Apr 2017/29 Apr 2017": each end as day, English month and year.
std::string formatYNTime(int64_t sTime, int64_t eTime, int utcOffset);
// The days, hours and minutes parts of the time left, each only when above 0, and always the seconds part.
std::string formatCNLeftTime(double seconds);
// `content` with every "{date}" filled with the window's dates, or else every "{leftTime}" with its time left;
// unchanged without a window or a mark.
std::string replaceContentTime(std::string_view content, const ActivityTimeInfo* window, int utcOffset);

}  // namespace ondavel
