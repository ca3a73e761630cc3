/*
 * Puts a sink in front of the current one that keeps the warnings and passes lines of each level
 * on, and restores the old sink on destruction.
 */
#include "support/captured_log.h"

namespace ondavel::test {

CapturedLog::CapturedLog() {
    _previous = Log::setSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::warning) _warnings.emplace_back(line);
        if (_previous) _previous(level, line);
    });
}

CapturedLog::~CapturedLog() {
    Log::setSink(std::move(_previous));
}

bool CapturedLog::contains(const std::string& part) const {
    for (const auto& line : _warnings)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace ondavel::test
