#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/scheduler.h"

namespace ondavel {

// Names one job; never reused. The first job gets 1.
enum class JobHandle : uint64_t { none = 0 };

struct JobOptions {
    // Seconds one item is expected to take; capped at MAX_TIME_PER_FRAME, which gives one item per frame.
    double evaluateTime = 0;
    // Least seconds between the end of one item and the start of the next, and before the first.
    double delay = 0;
    // Called with true once the job has run out of items, with false when `stop` ends it.
    std::function<void(bool done)> onComplete;
};

// Spreads work that would stall a frame over many frames (the app's `jobSch`). Each frame it works through the queued
// jobs in order, one item at a time, while the time spent in this frame plus the next item's estimate stays within
// MAX_TIME_PER_FRAME, measured on the engine's clock; the frame's first item always fits, so an item estimated at
// the whole budget gets one frame to itself. The budget is tested before an item, so a slow one can overrun it.
//
// A job belongs to an owner: once the owner is gone none of its items or its completion run, and while it is paused
// the job waits. Work functions and completions may add and remove jobs, or drop their own owner or the scheduler
// itself: a removed job runs nothing more, and jobs added during a frame start in the next one.
class JobScheduler {
public:
    // The frame interval the budget is cut from.
    static constexpr double FRAME_INTERVAL = 1.0 / 60;
    static constexpr double MAX_TIME_PER_FRAME = 0.6 * FRAME_INTERVAL;

    JobScheduler();
    ~JobScheduler();
    JobScheduler(const JobScheduler&) = delete;
    JobScheduler& operator=(const JobScheduler&) = delete;

    // Queues `work` to be called with each of `items` in order. Starts nothing: call `run`.
    template <class Item>
    JobHandle addJob(const Lifetime& owner, std::vector<Item> items,
                     std::type_identity_t<std::function<void(Item&)>> work, JobOptions options = {}) {
        auto shared = std::make_shared<std::function<void(Item&)>>(std::move(work));
        std::deque<std::function<void()>> calls;
        for (auto& item : items) calls.emplace_back([shared, item = std::move(item)]() mutable { (*shared)(item); });
        return queue(owner, std::move(calls), std::move(options));
    }
    // Takes the job out without its completion.
    void removeJob(JobHandle handle);

    // Starts the per-frame work when it is not running, nothing is suspended and jobs are queued.
    void run();
    // Stops the per-frame work. Called from a work function, it also holds that job back until `resume`.
    void suspend();
    void resume();
    // Ends every queued job, whoever owns it, with `onComplete(false)`, and stops the per-frame work.
    void stop();

    bool isRunning() const { return _timer != 0; }
    // The jobs queued and not yet finished.
    size_t jobCount() const;

    const Lifetime& lifetime() const { return _lifetime; }

private:
    struct Job;

    JobHandle queue(const Lifetime& owner, std::deque<std::function<void()>> calls, JobOptions options);
    void frameStep();
    bool tryItem(Job& job);
    void stopStep();
    void finishStep();

    std::vector<std::unique_ptr<Job>> _jobs;
    std::vector<std::unique_ptr<Job>> _added;  // during a frame step
    uint64_t _lastHandle = 0;
    TimerId _timer = 0;
    bool _stepping = false;
    bool _stepStopped = false;
    bool _ranThisFrame = false;
    double _stepStart = 0;
    // Bumped by `stop`, so that a frame step sees its jobs are gone.
    uint64_t _epoch = 0;
    JobHandle _suspended = JobHandle::none;
    JobHandle _working = JobHandle::none;
    Lifetime _lifetime;
};

}  // namespace ondavel
