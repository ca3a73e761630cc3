/*
 * Drops lines below an atomic threshold, counts the errors among the rest, then prints to stderr
 * and calls the sink under one mutex, so lines from several threads do not mix.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace ondavel {
namespace {

std::atomic<LogLevel> gThreshold{LogLevel::info};
std::atomic<int> gErrors{0};
std::mutex gMutex;
Log::Sink gSink;

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::debug: return "[debug] ";
        case LogLevel::info: return "";
        case LogLevel::warning: return "[warning] ";
        case LogLevel::error: return "[error] ";
    }
    return "";
}

}  // namespace

void Log::write(LogLevel level, std::string_view line) {
    if (level < gThreshold.load()) return;
    if (level == LogLevel::error) ++gErrors;
    std::lock_guard lock(gMutex);
    std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
    // The mutex is still held and is not recursive, so a sink must not call setSink or log a line
    // that passes the threshold.
    if (gSink) gSink(level, line);
}

void Log::setThreshold(LogLevel level) {
    gThreshold = level;
}

LogLevel Log::threshold() {
    return gThreshold.load();
}

Log::Sink Log::setSink(Sink sink) {
    std::lock_guard lock(gMutex);
    std::swap(gSink, sink);
    return sink;
}

int Log::errorCount() {
    return gErrors.load();
}

}  // namespace ondavel
