#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"

namespace ondavel::test {

// A target's start: only error lines are passed on, and one ends the run, so that libFuzzer keeps the input that
// logged it. Each target's faults of input are warnings.
inline void abortOnLoggedError() {
    Log::setThreshold(LogLevel::error);
    Log::setSink([](LogLevel level, std::string_view) {
        if (level == LogLevel::error) std::abort();
    });
}

// libFuzzer's bytes as the text a case reads.
inline std::string_view fuzzText(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace ondavel::test
