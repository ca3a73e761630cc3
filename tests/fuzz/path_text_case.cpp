/*
 * Tries one text on two readers, the editor's PathText and the table's PathCurve, and lets what
 * one writes be read by the other. The editor's round passes its points to the table and then
 * twice through the undo text; the table's round rereads its own text and repeats the input as a
 * JSON row. Each reader gets the text even if the other refused it.
 */
#include "fuzz/path_text_case.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/views/editor/path_text.h"
#include "config/fish_path.h"
#include "config/path_curve.h"
#include "config/row_reader.h"
#include "engine/core/error.h"

namespace ondavel::test {
namespace {

void check(bool condition, const char* promise) {
    if (condition) return;
    std::fprintf(stderr, "path text case: %s\n", promise);
    std::abort();
}

// Compares exactly, with no tolerance. Two missing times are equal, but a missing time and a time
// of 0 are not.
bool samePoints(const std::vector<PathTextPoint>& a, const std::vector<PathTextPoint>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].time != b[i].time) return false;
    return true;
}

// Aborts with the caller's promise if the text is refused, so callers get points without a test of
// their own.
std::vector<PathTextPoint> readBack(const std::string& text, const char* promise) {
    auto groups = PathText::parse(text);
    check(groups.has_value(), promise);
    return PathText::points(*groups);
}

void checkEditor(std::string_view text) {
    const auto groups = PathText::parse(text);
    if (!groups) return;
    const std::vector<PathTextPoint> points = PathText::points(*groups);
    bool timesAreTimes = true;
    for (size_t i = 0; i < points.size(); ++i) {
        // Even indexes are the ends of segments and odd ones the control points between them, so
        // of 5 points those at 1 and 3 carry times.
        check((i % 2 == 1) == points[i].time.has_value(), "control points, and only they, carry a time");
        if (points[i].time) timesAreTimes = timesAreTimes && *points[i].time >= 0;
    }

    const std::string table = PathText::write(points);
    check(table.empty() == (points.size() < 3), "a chain of a segment or more writes the table's text");
    if (!table.empty()) {
        check(PathText::parse(table).has_value(), "the editor reads the table's text it wrote");
        // A time typed below zero is the editor user's to mend; the table refuses it.
        if (timesAreTimes) {
            std::string error;
            auto curve = PathCurve::parse(table, &error);
            check(curve.has_value(), "the table takes the text the editor wrote");
            // Five points make (5 - 1) / 2 = 2 segments. Six make 2 as well, since the last
            // control point has no end to lead to.
            check(curve->segments.size() == (points.size() - 1) / 2, "the table's text holds every segment");
        }
    }

    // The undo keeps every point; after the first round, coordinates are whole and nothing more changes.
    const auto once = readBack(PathText::writeAll(points), "what the undo keeps reads back");
    // Only the count is compared with the first reading, because writing may round the
    // coordinates; the points themselves are compared from `once` on.
    check(once.size() == points.size(), "what the undo keeps holds every point");
    const auto twice = readBack(PathText::writeAll(once), "what the undo keeps reads back again");
    check(samePoints(once, twice), "what the undo keeps reads back to the same points");
}

void checkTable(std::string_view text) {
    const auto curve = PathCurve::parse(text);
    if (curve) {
        check(!curve->segments.empty(), "a path has a segment");
        for (const PathSegment& segment : curve->segments)
            check(std::isfinite(segment.time) && segment.time >= 0, "a segment's time is a time");
        const auto again = PathCurve::parse(curve->text());
        check(again.has_value(), "a path's text reads back");
        check(PathCurve::parse(again->text()) == again, "a path's text reads back as that path");
    }

    // The same text as the column of a row; a text the JSON cannot carry is no row.
    std::string rows;
    // dump() throws on text that is not valid UTF-8. Such input ends the case here, before the row
    // check.
    try {
        rows = nlohmann::json::array({{{"id", 1}, {"path", std::string(text)}}}).dump();
    } catch (const nlohmann::json::exception&) {
        return;
    }
    std::optional<FishPath> row;
    bool refused = false;
    try {
        // Only a ProgramError counts as a refusal; another exception leaves the function and ends
        // the run.
        RowReader::forEach("fish_path", rows, [&row](const RowReader& reader) { row = FishPath::parse(reader); });
    } catch (const ProgramError&) {
        refused = true;
    }
    // Exactly one of the two must be true: the row was refused, or the direct reading gave a
    // curve.
    check(refused != curve.has_value(), "a row is refused exactly when its path is no path");
    check(!row || row->path == curve, "a row's path is its text read");
}

}  // namespace

void runPathTextCase(std::string_view text) {
    checkEditor(text);
    checkTable(text);
}

}  // namespace ondavel::test
