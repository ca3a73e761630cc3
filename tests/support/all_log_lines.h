#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace ondavel::test {

// Every line logged while it lives, down to the debug level, for tests of what must never be logged. Each line
// still reaches the sink that was there before.
class AllLogLines {
public:
    AllLogLines();
    ~AllLogLines();
    AllLogLines(const AllLogLines&) = delete;
    AllLogLines& operator=(const AllLogLines&) = delete;

    const std::vector<std::string>& lines() const { return _lines; }
    // The first line that contains `part`; empty when none does.
    std::string mentioning(const std::string& part) const;

private:
    std::vector<std::string> _lines;
    LogLevel _threshold;
    Log::Sink _previous;
};

}  // namespace ondavel::test
