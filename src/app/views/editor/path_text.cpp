/*
 * Turns the text of a point chain into points and back. Reading takes two steps: parse checks the
 * whole form with a Reader and yields groups, then points flattens them into one chain and hands
 * out the times. Writing has two forms that share the same coordinate rounding: write rounds times
 * to one decimal and drops an unfinished segment, while writeAll keeps every point and writes
 * times more exactly. Parity ties these together: with indexes counted from 0, the odd ones are
 * control points, and only their times are written.
 */
#include "app/views/editor/path_text.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace ondavel {
namespace {

// Steps over a path text: braces, commas, `time`, `=` and signed decimal numbers, with blanks between them.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}

    // A miss consumes nothing but blanks, so a caller can try one form after another at the same
    // place.
    bool accept(char c) {
        skipBlanks();
        if (_pos >= _text.size() || _text[_pos] != c) return false;
        ++_pos;
        return true;
    }
    bool acceptWord(std::string_view word) {
        skipBlanks();
        if (_text.substr(_pos, word.size()) != word) return false;
        _pos += word.size();
        return true;
    }
    // [+-]digits[.digits] or [+-].digits; nothing else (no exponent, no name) is a number here.
    std::optional<double> number() {
        skipBlanks();
        size_t at = _pos;
        bool negative = false;
        // The sign is taken here because from_chars accepts no leading plus.
        if (at < _text.size() && (_text[at] == '+' || _text[at] == '-')) negative = _text[at++] == '-';
        const size_t first = at;
        size_t digits = 0;
        while (at < _text.size() && isDigit(_text[at])) ++at, ++digits;
        if (at < _text.size() && _text[at] == '.') {
            ++at;
            while (at < _text.size() && isDigit(_text[at])) ++at, ++digits;
        }
        // Refuses a lone sign or dot; "5." and ".5" both pass, since each has a digit.
        if (digits == 0) return std::nullopt;
        double value = 0;
        auto [end, ec] = std::from_chars(_text.data() + first, _text.data() + at, value, std::chars_format::fixed);
        // Digits too large for a double come back as an error in ec and give no number; _pos has
        // not moved yet.
        if (ec != std::errc() || end != _text.data() + at || !std::isfinite(value)) return std::nullopt;
        _pos = at;
        return negative ? -value : value;
    }
    bool atEnd() {
        skipBlanks();
        return _pos == _text.size();
    }

private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    void skipBlanks() {
        while (_pos < _text.size() &&
               (_text[_pos] == ' ' || _text[_pos] == '\t' || _text[_pos] == '\n' || _text[_pos] == '\r'))
            ++_pos;
    }

    std::string_view _text;
    size_t _pos = 0;
};

// A comma must be followed by another item, so "{1,2,}" fails, while "{}" gives an empty group.
// The time may stand anywhere among the numbers, but a second one fails the group.
std::optional<PathTextGroup> readGroup(Reader& in) {
    PathTextGroup group;
    if (!in.accept('{')) return std::nullopt;
    if (in.accept('}')) return group;
    do {
        if (in.acceptWord("time")) {
            if (group.time || !in.accept('=')) return std::nullopt;
            group.time = in.number();
            if (!group.time) return std::nullopt;
        } else if (auto value = in.number()) {
            group.numbers.push_back(*value);
        } else {
            return std::nullopt;
        }
    } while (in.accept(','));
    if (!in.accept('}') || group.numbers.size() % 2 != 0) return std::nullopt;
    return group;
}

std::string coordinates(const PathTextPoint& p) {
    return fmt::format("{},{}", PathText::wholeNumber(p.x), PathText::wholeNumber(p.y));
}

std::string timeOf(const PathTextPoint& control) {
    return fmt::format("time={:.1f}", control.time.value_or(PathText::DEFAULT_TIME));
}

// The shortest text that reads back as the same time, in the reader's plain decimals.
std::string exactTime(double time) {
    std::string text = fmt::format("{}", time);
    // The shortest form of 0.00001 is "1e-05", which Reader::number would not read through, so it
    // is written as "0.000010000".
    if (text.find_first_of("eE") != std::string::npos) text = fmt::format("{:.9f}", time);
    return text;
}

}  // namespace

std::optional<std::vector<PathTextGroup>> PathText::parse(std::string_view text) {
    Reader in(text);
    std::vector<PathTextGroup> groups;
    if (!in.accept('{')) return std::nullopt;
    if (!in.accept('}')) {
        do {
            auto group = readGroup(in);
            if (!group) return std::nullopt;
            groups.push_back(std::move(*group));
        } while (in.accept(','));
        if (!in.accept('}')) return std::nullopt;
    }
    // Anything but blanks after the closing brace refuses the whole text, as in "{}x".
    if (!in.atEnd()) return std::nullopt;
    return groups;
}

// Parity is counted over the whole output, not within a group: groups of 6 and 4 numbers give
// points 0 to 2 and 3 to 4, so the second group's time goes to point 3.
std::vector<PathTextPoint> PathText::points(const std::vector<PathTextGroup>& groups) {
    std::vector<PathTextPoint> out;
    for (const PathTextGroup& group : groups)
        for (size_t i = 0; i + 1 < group.numbers.size(); i += 2) {
            PathTextPoint point{.x = group.numbers[i], .y = group.numbers[i + 1], .time = {}};
            // Places 2, 4, 6 ... (counted from 1) are control points.
            if (out.size() % 2 == 1) point.time = group.time.value_or(DEFAULT_TIME);
            out.push_back(point);
        }
    return out;
}

std::string PathText::write(const std::vector<PathTextPoint>& points) {
    if (points.size() < 3) return {};
    std::string out = "{{" + coordinates(points[0]);
    // With 4 points the loop ends after control 1, because control 3 has no end point.
    for (size_t control = 1; control + 1 < points.size(); control += 2) {
        // The first segment follows the start in its group; every later one opens a group of its own.
        out += control == 1 ? "," : ",{";
        out += fmt::format("{},{},{}}}", coordinates(points[control]), coordinates(points[control + 1]),
                           timeOf(points[control]));
    }
    return out + "}";
}

std::string PathText::writeAll(const std::vector<PathTextPoint>& points) {
    std::string out = "{";
    size_t at = 0;
    // Groups after the first start at an odd index, so each group has at most one control point
    // and one time is enough: 4 points make groups of 3 and 1.
    while (at < points.size()) {
        // The first group holds the start as well as a control and an end point.
        const size_t count = at == 0 ? 3 : 2;
        std::string group;
        std::optional<double> time;
        for (size_t k = 0; k < count && at < points.size(); ++k, ++at) {
            if (!group.empty()) group += ',';
            group += coordinates(points[at]);
            if (at % 2 == 1) time = points[at].time;
        }
        if (time) group += ",time=" + exactTime(*time);
        if (out.size() > 1) out += ',';
        out += "{" + group + "}";
    }
    return out + "}";
}

long long PathText::wholeNumber(double value) {
    const double nearest = std::round(value);
    // 2.9999999 is within the snap and gives 3; 2.7 gives 2 and -2.7 gives -2.
    const double whole = std::abs(value - nearest) < WHOLE_SNAP ? nearest : std::trunc(value);
    constexpr long long kHalfRange = std::numeric_limits<long long>::max() / 2;
    constexpr auto kLimit = static_cast<double>(kHalfRange);
    // Negated so that NaN, for which the comparison is false, also gives 0; casting it or a value
    // beyond the range of long long would be undefined.
    if (!(std::abs(whole) < kLimit)) return 0;
    return static_cast<long long>(whole);
}

}  // namespace ondavel
