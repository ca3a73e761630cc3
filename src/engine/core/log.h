#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace ondavel {

enum class LogLevel { debug, info, warning, error };

// One line to the console. Lines below the threshold are dropped; a sink, when set, sees every kept line too
// (tests use it to fail on any logged error).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void write(LogLevel level, std::string_view line);
    static void setThreshold(LogLevel level);
    static LogLevel threshold();
    // Replaces the sink and returns the previous one.
    static Sink setSink(Sink sink);
    // Number of error lines written since start, for checks that nothing went wrong.
    static int errorCount();
};

template <class... A>
void logDebug(fmt::format_string<A...> format, A&&... args) {
    if (Log::threshold() <= LogLevel::debug) Log::write(LogLevel::debug, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void logInfo(fmt::format_string<A...> format, A&&... args) {
    if (Log::threshold() <= LogLevel::info) Log::write(LogLevel::info, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void logWarning(fmt::format_string<A...> format, A&&... args) {
    Log::write(LogLevel::warning, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void logError(fmt::format_string<A...> format, A&&... args) {
    Log::write(LogLevel::error, fmt::format(format, std::forward<A>(args)...));
}

}  // namespace ondavel
