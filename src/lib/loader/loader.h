#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "lib/jobs/job_scheduler.h"
#include "lib/loader/animation_cache.h"
#include "lib/loader/load_item.h"

namespace ondavel {

// One path finished while loading.
struct LoadProgress {
    int total;  // distinct paths added
    int left;   // distinct paths not yet finished
    std::string path;
    LoadedData data;
};

// Loads a set of resources over many frames through the job scheduler, each distinct path once, and reports each
// finished path and then the end. Serves one load. A path that finishes before `start` (a custom task reported
// early) counts as done, without a progress event of its own. Images and skeletons arrive in the background; a failed
// image still counts as finished. When the job scheduler's `stop` ends the load's work (as the fishing scene does to
// every job), the paths not yet loaded are given up and the load completes with false, listeners kept.
//
// Callbacks and listeners may drop the loader itself.
class Loader {
public:
    // Called once every item of one `addItems` call has finished, with the item that finished last.
    using TaskDone = std::function<void(Loader&, const LoadItem& last)>;

    Loader(JobScheduler& jobs, AnimationCache& animations);
    ~Loader();
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    // `evaluateTime` is the job's estimate per item; the budget itself gives one item per frame. Adding while
    // loading is a programming error.
    void addItem(LoadItem item, double evaluateTime = JobScheduler::MAX_TIME_PER_FRAME);
    void addItems(std::vector<LoadItem> items, TaskDone callback = {},
                  double evaluateTime = JobScheduler::MAX_TIME_PER_FRAME);
    // Starts loading; true when there is something to load. With nothing, the progress (0 of 0) comes at once and
    // the completion on the next frame. Starting twice is a programming error.
    bool start();
    // Drops everything at once, listeners included, and completes with false on the next frame.
    void stop();

    int getTotal() const { return _total; }
    int getLeft() const { return _left; }
    bool isLoading() const { return _loading; }
    // Reports a path finished: how a custom task that returned `pending` ends, under its name.
    void checkTask(const std::string& path, LoadedData data = {});

    // Each finished path while loading.
    Signal<const LoadProgress&>& onProgress() { return _progress; }
    // The frame after the last path finished (true), or after a `stop` of the loader or of its jobs (false). Loading
    // ends just before.
    Signal<bool>& onComplete() { return _complete; }

    const Lifetime& lifetime() const { return _lifetime; }

private:
    struct Task {
        JobHandle job;
        std::vector<LoadItem> items;  // still waiting
        TaskDone callback;
    };

    // The job scheduler's `stop` ended a job of this load before its paths were loaded.
    void jobStopped();
    void load(const std::string& key);
    void loadSkeleton(const std::string& key, const std::string& path);
    void completeNextFrame(bool done);

    Ref<JobScheduler> _jobs;
    Ref<AnimationCache> _animations;
    bool _loading = false;
    int _total = 0;
    int _left = 0;
    std::map<std::string, std::vector<LoadItem>, std::less<>> _paths;  // each waiting path and the items naming it
    std::vector<Task> _tasks;
    Signal<const LoadProgress&> _progress;
    Signal<bool> _complete;
    uint64_t _stops = 0;
    // A job was ended before `start`: the load can only end as stopped.
    bool _jobLost = false;
    // Owns the jobs, loads and timers of the current load; `stop` ends them.
    Lifetime _work;
    Lifetime _lifetime;
};

}  // namespace ondavel
