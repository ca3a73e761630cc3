/*
 * Puts a sink of its own in front of the log's current one, storing each line before passing it
 * on, and restores sink and threshold on destruction, so nested instances must end in reverse
 * order.
 */
#include "support/all_log_lines.h"

namespace ondavel::test {

AllLogLines::AllLogLines() : _threshold(Log::threshold()) {
    Log::setThreshold(LogLevel::debug);
    _previous = Log::setSink([this](LogLevel level, std::string_view line) {
        _lines.emplace_back(line);
        if (_previous) _previous(level, line);
    });
}

AllLogLines::~AllLogLines() {
    Log::setSink(std::move(_previous));
    Log::setThreshold(_threshold);
}

std::string AllLogLines::mentioning(const std::string& part) const {
    for (const auto& line : _lines)
        if (line.find(part) != std::string::npos) return line;
    return {};
}

}  // namespace ondavel::test
