/*
 * Groups added items by key, gives each new key to a scheduler job, and follows the keys until
 * none is left. The job calls `load`, which starts the work for one key; the results come back
 * through `checkTask`, which updates the counts, runs the callbacks and emits progress. The end is
 * announced by a timer on a later frame. Jobs, loads and timers belong to `_work`, so renewing it
 * silences the current load, while `_lifetime` tells whether the loader itself survived a
 * callback.
 */
#include "lib/loader/loader.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/render/texture_cache.h"

namespace ondavel {

Loader::Loader(JobScheduler& jobs, AnimationCache& animations) : _jobs(jobs), _animations(animations) {}

Loader::~Loader() = default;

void Loader::addItem(LoadItem item, double evaluateTime) {
    std::vector<LoadItem> items;
    items.push_back(std::move(item));
    addItems(std::move(items), {}, evaluateTime);
}

void Loader::addItems(std::vector<LoadItem> items, TaskDone callback, double evaluateTime) {
    require(!_loading, "is loading, can not add task");
    std::vector<std::string> fresh;
    for (const auto& item : items) {
        // Items a, b, a give two fresh keys and raise the total by 2; both a items wait under the
        // one key.
        auto [it, added] = _paths.try_emplace(item.key());
        it->second.push_back(item);
        if (added) fresh.push_back(it->first);
    }
    _total += static_cast<int>(fresh.size());
    _left = _total;
    auto job = JobHandle::none;
    if (!fresh.empty()) {
        JobScheduler* jobs = _jobs.get();
        require(jobs != nullptr, "Loader: the job scheduler is gone");
        job = jobs->addJob<std::string>(_work, std::move(fresh), [this](std::string& key) { load(key); },
                                        {.evaluateTime = evaluateTime, .onComplete = [this](bool done) {
                                             if (!done) jobStopped();
                                         }});
    }
    // The task keeps its items even when their keys were already waiting and no job was made, so
    // its callback still waits for them.
    if (!items.empty()) _tasks.push_back({job, std::move(items), std::move(callback)});
}

bool Loader::start() {
    require(!_loading, "it had started");
    _loading = true;
    // The job ended before the start, so its paths can no longer arrive; the load just reports
    // false.
    if (_jobLost) {
        completeNextFrame(false);
        return true;
    }
    if (_left > 0) {
        if (JobScheduler* jobs = _jobs.get()) jobs->run();
        return true;
    }
    const LifeToken self = _lifetime.token();
    _progress.emit({_total, _left, {}, {}});
    // A progress listener may have dropped the loader or called `stop`, which schedules a
    // completion of its own; a second one must not follow.
    if (self.alive() && _loading) completeNextFrame(true);
    return false;
}

void Loader::stop() {
    if (JobScheduler* jobs = _jobs.get())
        for (const auto& task : _tasks) jobs->removeJob(task.job);
    _loading = false;
    _jobLost = false;
    ++_stops;
    // This must come before `completeNextFrame`, whose timer belongs to `_work` and would be ended
    // by a later renewal.
    _work.renew();
    _total = 0;
    _left = 0;
    _paths.clear();
    _tasks.clear();
    _progress.disconnectAll();
    _complete.disconnectAll();
    completeNextFrame(false);
}

void Loader::jobStopped() {
    // Renewing `_work` in that state would cancel the completion timer.
    if (_loading && _left == 0) return;  // all in; the completion is on its way
    // The same `stop` ends the load's other jobs; with their owner renewed they are not heard again.
    _work.renew();
    _paths.clear();
    _tasks.clear();
    if (_loading)
        completeNextFrame(false);
    else
        _jobLost = true;
}

void Loader::load(const std::string& key) {
    auto it = _paths.find(key);
    if (it == _paths.end()) return;  // finished early through checkTask
    // The first item added under the key decides how it is loaded; the others share its result.
    const LoadItem& item = it->second.front();
    switch (item.type()) {
        case LoadType::IMAGE:
            engine().textures().loadAsync(
                key, _work, [this, key](std::shared_ptr<Texture> texture) { checkTask(key, std::move(texture)); });
            return;
        case LoadType::ANIMATION:
            // The image first, so that the atlas finds its page in the texture cache.
            engine().textures().loadAsync(key, _work, [this, key, path = item.path()](const std::shared_ptr<Texture>&) {
                loadSkeleton(key, path);
            });
            return;
        case LoadType::SOUND:
            engine().audio().preloadEffect(key);
            checkTask(key);
            return;
        case LoadType::CUSTOM: {
            // The task may drop the loader, so the token is checked before any member is touched
            // again.
            const LifeToken self = _lifetime.token();
            const auto task = item._task;  // the item may go while the task runs
            const auto state = task();
            if (self.alive() && state == LoadItem::TaskState::finished) checkTask(key);
            return;
        }
    }
}

void Loader::loadSkeleton(const std::string& key, const std::string& path) {
    AnimationCache* animations = _animations.get();
    require(animations != nullptr, "Loader: the animation cache is gone");
    // With `_work` as owner, a skeleton that arrives after a stop leaves no reference behind in
    // the cache.
    animations->loadSkeletonAsync(
        path + ".skel", path + ".atlas", 1, _work,
        [this, key](std::shared_ptr<SkeletonRuntime::Skeleton> skeleton) { checkTask(key, std::move(skeleton)); });
}

void Loader::checkTask(const std::string& path, LoadedData data) {
    // Settle the state first, then call out: any callback may stop, reload or drop the loader.
    std::vector<std::pair<TaskDone, LoadItem>> finishedTasks;
    for (auto& task : _tasks) {
        auto named = [&](const LoadItem& item) { return item.key() == path; };
        // The search runs from the back, so a task whose remaining items share this path reports
        // the last of them. With [a1, b, a2] waiting, finishing b leaves [a1, a2]; finishing a
        // then empties the list and reports a2.
        auto last = std::find_if(task.items.rbegin(), task.items.rend(), named);
        if (last == task.items.rend()) continue;
        // Copied out first, because the erase below removes it from the list.
        LoadItem item = *last;
        std::erase_if(task.items, named);
        if (task.items.empty()) finishedTasks.emplace_back(std::move(task.callback), std::move(item));
    }
    std::erase_if(_tasks, [](const Task& task) { return task.items.empty(); });

    std::vector<LoadItem> items;
    std::optional<LoadProgress> progress;
    if (auto it = _paths.find(path); it != _paths.end()) {
        items = std::move(it->second);
        _paths.erase(it);
        // A path that finishes before `start` counts as done too, so that the load can still complete.
        _left = std::max(0, _left - 1);
        if (_loading) progress = LoadProgress{_total, _left, path, data};
    }

    const LifeToken self = _lifetime.token();
    const uint64_t stops = _stops;
    // The token is asked first, as `_stops` may be read only while the loader exists. A changed
    // count means a callback stopped this load, and the remaining calls belong to a load that is
    // over.
    const auto stillHere = [&] { return self.alive() && _stops == stops; };
    for (const auto& item : items) {
        if (!item._callback) continue;
        guarded("load callback", [&] { item._callback(data); });
        if (!stillHere()) return;
    }
    for (const auto& [callback, item] : finishedTasks) {
        if (!callback) continue;
        guarded("load task callback", [&] { callback(*this, item); });
        if (!stillHere()) return;
    }
    if (!progress) return;
    _progress.emit(*progress);
    // The snapshot is tested, not `_left`, so only one call completes the load. With 2 left, this
    // call records 1; if a callback finishes the last path, the nested call records 0 and
    // completes, and this one does not.
    if (stillHere() && progress->left == 0) completeNextFrame(true);
}

void Loader::completeNextFrame(bool done) {
    // A timer set from outside the engine's timer walk (a texture arriving) would fire in this very frame.
    const uint64_t frame = engine().frame();
    // The timer's id is known only after `everyFrame` returns, yet the closure needs it to cancel
    // itself, so both share this holder.
    auto timer = std::make_shared<TimerId>();
    *timer = engine().scheduler().everyFrame(_work, [this, frame, done, timer](double) {
        if (engine().frame() == frame) return;
        engine().scheduler().cancel(*timer);
        // Cleared before the signal, so a listener may add items or start again.
        _loading = false;
        _complete.emit(done);
    });
}

}  // namespace ondavel
