#pragma once

#include <cstdint>

namespace ondavel {

// Where the time comes from. Durations use `now`, which is monotonic; dates use `epochMillis` and the zone offset.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds on a monotonic clock.
    virtual double now() const = 0;
    // Milliseconds since 1970 (UTC).
    virtual int64_t epochMillis() const = 0;
    // Seconds east of UTC of the local time zone.
    virtual int utcOffsetSeconds() const = 0;
};

class SystemClock final : public Clock {
public:
    double now() const override;
    int64_t epochMillis() const override;
    int utcOffsetSeconds() const override;
};

// A clock that moves only when told to, for tests and scripted runs.
class ManualClock final : public Clock {
public:
    explicit ManualClock(int64_t epochMillis = 1'767'225'600'000, int utcOffsetSeconds = 8 * 3600)
        : _epochStart(epochMillis), _offset(utcOffsetSeconds) {}
    double now() const override { return _now; }
    int64_t epochMillis() const override { return _epochStart + static_cast<int64_t>(_now * 1000.0); }
    int utcOffsetSeconds() const override { return _offset; }
    void advance(double seconds) { _now += seconds; }
    void setUtcOffset(int seconds) { _offset = seconds; }
    // Sets the wall clock, as a user who changes the device's date does; the monotonic clock keeps its course.
    void setEpochMillis(int64_t epochMillis) { _epochStart = epochMillis - static_cast<int64_t>(_now * 1000.0); }

private:
    double _now = 0;
    int64_t _epochStart;
    int _offset;
};

}  // namespace ondavel
