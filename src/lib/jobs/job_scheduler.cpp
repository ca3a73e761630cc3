#include "lib/jobs/job_scheduler.h"

#include <algorithm>
#include <optional>

#include "engine/core/error.h"
#include "engine/engine.h"

namespace ondavel {
namespace {

double now() {
    return engine().clock().now();
}

}  // namespace

struct JobScheduler::Job {
    JobHandle handle;
    LifeToken owner;
    std::deque<std::function<void()>> calls;
    double evaluateTime;
    double delay;
    std::function<void(bool)> onComplete;
    // When the last item ended; unset until a frame step first sees the job.
    std::optional<double> lastRun;
    bool removed = false;
    bool done = false;

    bool over() const { return removed || done || !owner.alive(); }
};

JobScheduler::JobScheduler() = default;
JobScheduler::~JobScheduler() = default;

JobHandle JobScheduler::queue(const Lifetime& owner, std::deque<std::function<void()>> calls, JobOptions options) {
    const auto handle = JobHandle{++_lastHandle};
    auto job = std::make_unique<Job>(Job{.handle = handle,
                                         .owner = owner.token(),
                                         .calls = std::move(calls),
                                         .evaluateTime = std::min(options.evaluateTime, MAX_TIME_PER_FRAME),
                                         .delay = options.delay,
                                         .onComplete = std::move(options.onComplete)});
    (_stepping ? _added : _jobs).push_back(std::move(job));
    return handle;
}

void JobScheduler::removeJob(JobHandle handle) {
    for (auto* list : {&_jobs, &_added})
        for (auto& job : *list)
            if (job->handle == handle) job->removed = true;
    // A frame step takes them out when it ends; the job it may be working on must outlive the call.
    if (!_stepping) std::erase_if(_jobs, [](const auto& job) { return job->removed; });
}

void JobScheduler::run() {
    if (isRunning() || _suspended != JobHandle::none || jobCount() == 0) return;
    _timer = engine().scheduler().everyFrame(_lifetime, [this](double) { frameStep(); });
}

void JobScheduler::suspend() {
    if (_working != JobHandle::none) _suspended = _working;
    stopStep();
}

void JobScheduler::resume() {
    _suspended = JobHandle::none;
    run();
}

void JobScheduler::stop() {
    ++_epoch;
    auto jobs = std::move(_jobs);
    _jobs.clear();
    for (auto& job : _added) jobs.push_back(std::move(job));
    _added.clear();
    _suspended = JobHandle::none;
    _working = JobHandle::none;
    stopStep();
    const LifeToken self = _lifetime.token();
    for (const auto& job : jobs) {
        if (job->over() || !job->onComplete) continue;
        auto complete = job->onComplete;
        guarded("job completion", [&] { complete(false); });
        if (!self.alive()) return;
    }
}

size_t JobScheduler::jobCount() const {
    const auto live = [](const auto& job) { return !job->over(); };
    return std::count_if(_jobs.begin(), _jobs.end(), live) + std::count_if(_added.begin(), _added.end(), live);
}

void JobScheduler::stopStep() {
    if (_timer != 0) engine().scheduler().cancel(_timer);
    _timer = 0;
    if (_stepping) _stepStopped = true;
}

void JobScheduler::frameStep() {
    const LifeToken self = _lifetime.token();
    const uint64_t epoch = _epoch;
    _stepping = true;
    _stepStopped = false;
    _ranThisFrame = false;
    _stepStart = now();
    // `_jobs` neither grows nor shrinks during the walk: adds wait in `_added`, removals are marks, and `stop` is
    // caught by the epoch.
    for (size_t i = 0; i < _jobs.size(); ++i) {
        Job& job = *_jobs[i];
        if (job.over() || job.owner.held()) continue;
        if (!job.lastRun) job.lastRun = now();
        while (!job.calls.empty() && !_stepStopped) {
            if (!tryItem(job)) break;
            if (!self.alive()) return;
            if (_epoch != epoch) return finishStep();
            if (job.over() || job.owner.held()) break;
        }
        if (job.calls.empty() && !job.over() && !job.owner.held()) {
            job.done = true;
            if (!job.onComplete) continue;
            auto complete = job.onComplete;
            guarded("job completion", [&] { complete(true); });
            if (!self.alive()) return;
            if (_epoch != epoch) break;
        }
    }
    finishStep();
}

bool JobScheduler::tryItem(Job& job) {
    if (job.handle == _suspended) {
        stopStep();
        return false;
    }
    // The whole budget is there until the frame's first item; after it even an instant item has used some, so that
    // an item estimated at the whole budget gets a frame of its own.
    const double start = now();
    if (start - *job.lastRun < job.delay) return false;
    if (_ranThisFrame && start - _stepStart + job.evaluateTime >= MAX_TIME_PER_FRAME) return false;
    _ranThisFrame = true;

    // Taken off first, so that the call survives its job being dropped from inside it.
    auto call = std::move(job.calls.front());
    job.calls.pop_front();
    const LifeToken self = _lifetime.token();
    const uint64_t epoch = _epoch;
    _working = job.handle;
    guarded("job", call);
    if (!self.alive()) return true;
    _working = JobHandle::none;
    if (_epoch == epoch) job.lastRun = now();
    return true;
}

void JobScheduler::finishStep() {
    _stepping = false;
    std::erase_if(_jobs, [](const auto& job) { return job->over(); });
    for (auto& job : _added)
        if (!job->over()) _jobs.push_back(std::move(job));
    _added.clear();
    if (_jobs.empty()) stopStep();
}

}  // namespace ondavel
