/*
 * Reads fish paths from their text form and writes them back. Parsing runs on a small cursor over
 * the text that remembers its first error and then refuses to move, so the parser can chain
 * several calls and test for failure afterwards. Each segment is checked for its count of numbers
 * and its time before it joins the curve. Writing follows the same grammar, so its output can be
 * read again.
 */
#include "config/path_curve.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace ondavel {
namespace {

// A reader of the path text: numbers, braces, commas and `time=`, with spaces anywhere between them.
class PathTextReader {
public:
    // Only a view is kept, so the text must outlive the reader.
    explicit PathTextReader(std::string_view text) : _text(text) {}

    bool ok() const { return _error.empty(); }
    const std::string& error() const { return _error; }
    bool atEnd() {
        skipSpaces();
        return _pos == _text.size();
    }

    bool peek(char c) {
        skipSpaces();
        return _pos < _text.size() && _text[_pos] == c;
    }
    // Does nothing after an error, which keeps the first message and its position.
    void expect(char c) {
        if (!ok()) return;
        if (peek(c)) {
            ++_pos;
            return;
        }
        fail(fmt::format("'{}' expected", c));
    }
    // For optional characters: a mismatch is no error and leaves the character unread.
    bool accept(char c) {
        if (!ok() || !peek(c)) return false;
        ++_pos;
        return true;
    }
    // At the end of the text `substr` gives an empty view, which matches no word; `_pos` never
    // passes the size, so it cannot throw.
    bool acceptWord(std::string_view word) {
        skipSpaces();
        if (!ok() || _text.substr(_pos, word.size()) != word) return false;
        _pos += word.size();
        return true;
    }
    double number() {
        if (!ok()) return 0;
        skipSpaces();
        double value = 0;
        const char* first = _text.data() + _pos;
        const char* last = _text.data() + _text.size();
        // from_chars takes no plus sign, and neither does the path text.
        auto [end, ec] = std::from_chars(first, last, value);
        // from_chars also reads "inf" and "nan", which are no coordinates or times.
        if (ec != std::errc() || !std::isfinite(value)) {
            fail("a number expected");
            return 0;
        }
        _pos += static_cast<size_t>(end - first);
        return value;
    }
    void fail(const std::string& what) {
        // Positions are reported from 1.
        if (ok()) _error = fmt::format("{} at character {}", what, _pos + 1);
    }

private:
    void skipSpaces() {
        while (_pos < _text.size() &&
               (_text[_pos] == ' ' || _text[_pos] == '\t' || _text[_pos] == '\n' || _text[_pos] == '\r'))
            ++_pos;
    }

    std::string_view _text;
    size_t _pos = 0;
    std::string _error;
};

// "12" for a whole number, else the shortest text that reads back as the same number.
std::string numberText(double value) {
    return fmt::format("{}", value);
}

std::string timeText(double time) {
    const double tenths = std::round(time * 10);
    // A time within rounding noise of a tenth gets one decimal: 3 gives "3.0". 2.25 rounds to 2.3,
    // which is too far off, so it is written in full.
    if (std::abs(tenths / 10 - time) < 1e-9) return fmt::format("{:.1f}", tenths / 10);
    return fmt::format("{}", time);
}

}  // namespace

double PathCurve::timeLen() const {
    double total = 0;
    for (const PathSegment& segment : segments) total += segment.time;
    return total;
}

// An index equal to the number of segments gives the end of the path; a larger one makes `at`
// throw.
PathPoint PathCurve::segmentStart(size_t index) const {
    return index == 0 ? start : segments.at(index - 1).end;
}

std::optional<PathCurve> PathCurve::parse(std::string_view text, std::string* error) {
    PathTextReader in(text);
    PathCurve curve;
    in.expect('{');
    do {
        in.expect('{');
        std::vector<double> numbers;
        // A comma follows each number, the last one before `time` included. The check of `ok` ends
        // the loop after an error, when `number` no longer advances.
        while (in.ok() && !in.acceptWord("time")) {
            numbers.push_back(in.number());
            in.expect(',');
        }
        in.expect('=');
        const double time = in.number();
        in.expect('}');
        if (!in.ok()) break;
        // Two for each point: start, control and end in the first segment, control and end in
        // later ones.
        const size_t wanted = curve.segments.empty() ? 6 : 4;
        if (numbers.size() != wanted) {
            in.fail(fmt::format("segment {} has {} numbers before its time, not {}", curve.segments.size() + 1,
                                numbers.size(), wanted));
            break;
        }
        // Zero is accepted.
        if (time < 0) {
            in.fail(fmt::format("segment {} has a negative time", curve.segments.size() + 1));
            break;
        }
        size_t k = 0;
        if (curve.segments.empty()) {
            curve.start = {numbers[0], numbers[1]};
            // Skips the start point: the first segment takes its control from numbers 2 and 3 and
            // its end from 4 and 5.
            k = 2;
        }
        curve.segments.push_back(
            {.control = {numbers[k], numbers[k + 1]}, .end = {numbers[k + 2], numbers[k + 3]}, .time = time});
    } while (in.accept(','));
    in.expect('}');
    if (in.ok() && !in.atEnd()) in.fail("nothing may follow the path");
    // `error` is written only on failure, and a curve read halfway is dropped.
    if (!in.ok()) {
        if (error) *error = in.error();
        return std::nullopt;
    }
    return curve;
}

std::string PathCurve::text() const {
    std::string out = "{";
    for (size_t i = 0; i < segments.size(); ++i) {
        const PathSegment& s = segments[i];
        if (i > 0) out += ',';
        out += '{';
        // Only the first segment writes a start; the later ones take theirs from the end before
        // them.
        if (i == 0) out += numberText(start.x) + ',' + numberText(start.y) + ',';
        out += fmt::format("{},{},{},{},time={}}}", numberText(s.control.x), numberText(s.control.y),
                           numberText(s.end.x), numberText(s.end.y), timeText(s.time));
    }
    return out + '}';
}

}  // namespace ondavel
