/*
 * Reads a path from its text and answers where along it a point lies at a given time. Parsing
 * walks the inner brace groups in order and turns each into one quadratic curve, giving up on the
 * whole path at the first bad group. The position lookup then relies on what parsing ensured:
 * joined curves with times above zero.
 */
#include "devserver/room_path.h"

#include <charconv>
#include <string>

namespace ondavel {
namespace {

constexpr std::string_view TIME_KEY = "time=";
constexpr std::size_t FIRST_NUMBERS = 6;
constexpr std::size_t LATER_NUMBERS = 4;

// Spaces at both ends are dropped, as from_chars accepts no leading ones.
std::optional<double> number(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "12a" and an empty item are both refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The numbers and the time of one "{...}" group.
bool readGroup(std::string_view group, std::vector<double>& numbers, double& seconds) {
    numbers.clear();
    std::optional<double> time;
    // Each turn cuts one item off the front. After the last item the rest is empty, which ends the
    // loop, so a trailing comma does no harm.
    while (!group.empty()) {
        const auto comma = group.find(',');
        std::string_view item = group.substr(0, comma);
        group = comma == std::string_view::npos ? std::string_view() : group.substr(comma + 1);
        // The time is known by its key and not by its place, so it may stand anywhere among the
        // numbers.
        if (item.find(TIME_KEY) != std::string_view::npos) {
            time = number(item.substr(item.find(TIME_KEY) + TIME_KEY.size()));
            if (!time) return false;
        } else if (auto value = number(item)) {
            numbers.push_back(*value);
        } else {
            return false;
        }
    }
    // A group needs a time above zero because the position lookup divides by it.
    if (!time || *time <= 0) return false;
    seconds = *time;
    return true;
}

Vec2 point(double x, double y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

std::optional<RoomPath> RoomPath::parse(int id, std::string_view text) {
    RoomPath path{.id = id};
    std::vector<double> numbers;
    std::size_t at = text.find('{');
    if (at == std::string_view::npos) return std::nullopt;
    // Steps past the outer brace, so that the next one found opens the first group.
    ++at;
    while (true) {
        const std::size_t open = text.find('{', at);
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) return std::nullopt;
        double seconds = 0;
        if (!readGroup(text.substr(open + 1, close - open - 1), numbers, seconds)) return std::nullopt;
        Segment segment{.seconds = seconds};
        if (path.segments.empty()) {
            if (numbers.size() != FIRST_NUMBERS) return std::nullopt;
            segment.start = point(numbers[0], numbers[1]);
            segment.control = point(numbers[2], numbers[3]);
            segment.end = point(numbers[4], numbers[5]);
        } else {
            if (numbers.size() != LATER_NUMBERS) return std::nullopt;
            // Starting at the last end keeps the path free of jumps, and is why later groups carry
            // four numbers and not six.
            segment.start = path.segments.back().end;
            segment.control = point(numbers[0], numbers[1]);
            segment.end = point(numbers[2], numbers[3]);
        }
        path.segments.push_back(segment);
        at = close + 1;
    }
    if (path.segments.empty()) return std::nullopt;
    return path;
}

double RoomPath::duration() const {
    double total = 0;
    for (const Segment& segment : segments) total += segment.seconds;
    return total;
}

Vec2 RoomPath::at(double seconds) const {
    if (segments.empty()) return {};
    if (seconds <= 0) return segments.front().start;
    for (const Segment& segment : segments) {
        // For curves of 3 and 4 seconds, 5 seconds in leaves 2 for the second curve. Then t is
        // 0.5, and the point is a quarter start, half control and a quarter end.
        if (seconds <= segment.seconds) {
            const auto t = static_cast<float>(seconds / segment.seconds);
            const float u = 1 - t;
            return u * u * segment.start + 2 * u * t * segment.control + t * t * segment.end;
        }
        seconds -= segment.seconds;
    }
    // Reached once the time exceeds the whole path, which leaves the fish at the last end.
    return segments.back().end;
}

}  // namespace ondavel
