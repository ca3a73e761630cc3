/*
 * Turns activity windows into display text: date ranges, time left, and contents with marks filled
 * in. Dates go through `localTime` with the caller's offset, while the time left is split by plain
 * arithmetic on seconds. `replaceContentTime` builds on the latter and takes its wording from the
 * `_T` texts. Nothing is stored between calls.
 */
#include "app/models/activity/activity_time_text.h"

#include <array>
#include <cmath>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "app/app.h"
#include "app/models/activity/activity_time_info.h"
#include "app/utils/local_time.h"

namespace ondavel {
namespace {

// Used directly and not through `_T`, so these names stay English in every language.
constexpr std::array<const char*, 12> MONTHS = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr double DAY = 86400;
constexpr double HOUR = 3600;
constexpr double MINUTE = 60;

std::string dayMonthYear(int64_t epoch, int utcOffset) {
    const LocalTime date = localTime(static_cast<double>(epoch), utcOffset);
    // `date.month` counts from 1 and the array from 0, hence the subtraction.
    return fmt::format("{:02d} {} {:04d}", date.day, MONTHS[static_cast<size_t>(date.month - 1)], date.year);
}

// A remainder with the divisor's sign.
double floorMod(double value, double divisor) {
    // Rounding down makes the result fall from 0 up to the divisor even for negative values: -1 by
    // 60 gives 59, where `std::fmod` gives -1.
    return value - divisor * std::floor(value / divisor);
}

void replaceAll(std::string& text, std::string_view mark, std::string_view by) {
    // The search resumes behind the inserted text, so a replacement that itself contains the mark
    // cannot loop forever.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
        text.replace(at, mark.size(), by);
}

}  // namespace

std::string formatYNTime(int64_t sTime, int64_t eTime, int utcOffset) {
    return dayMonthYear(sTime, utcOffset) + "/" + dayMonthYear(eTime, utcOffset);
}

// Each unit is the remainder left by the next larger one: 90061 seconds split into 1 day, 1 hour,
// 1 minute and 1 second. Fractions are dropped, so 59.9 shows 59 seconds.
std::string formatCNLeftTime(double seconds) {
    const auto days = static_cast<int64_t>(std::floor(seconds / DAY));
    const auto hours = static_cast<int64_t>(std::floor(floorMod(seconds / HOUR, 24)));
    const auto minutes = static_cast<int64_t>(std::floor(floorMod(seconds / MINUTE, 60)));
    const auto secs = static_cast<int64_t>(std::floor(floorMod(seconds, 60)));
    std::string text;
    if (days > 0) text += fmt::sprintf(_T("ACTIVITY_TIME_1"), days);
    if (hours > 0) text += fmt::sprintf(_T("ACTIVITY_TIME_2"), hours);
    if (minutes > 0) text += fmt::sprintf(_T("ACTIVITY_TIME_3"), minutes);
    return text + fmt::sprintf(_T("ACTIVITY_TIME_4"), secs);
}

std::string replaceContentTime(std::string_view content, const ActivityTimeInfo* window, int utcOffset) {
    std::string text(content);
    if (!window) return text;
    // Dates take precedence: a text holding both marks gets its dates and keeps "{leftTime}" as it
    // stands.
    if (text.find("{date}") != std::string::npos) {
        const LocalTime start = localTime(static_cast<double>(window->sTime), utcOffset);
        const LocalTime end = localTime(static_cast<double>(window->eTime), utcOffset);
        replaceAll(text, "{date}",
                   fmt::sprintf(_T("ACTIVITY_DATE"), start.year, start.month, start.day, end.year, end.month, end.day));
    } else if (text.find("{leftTime}") != std::string::npos) {
        replaceAll(text, "{leftTime}", formatCNLeftTime(window->leftTime));
    }
    return text;
}

}  // namespace ondavel
