#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "lib/loader/skeleton_runtime.h"

namespace ondavel {

class Texture;

enum class LoadType { ANIMATION = 1, IMAGE = 2, SOUND = 3, CUSTOM = 4 };

// What a finished path produced: a texture (null when the image failed), a skeleton, or nothing (sounds and custom
// tasks).
using LoadedData = std::variant<std::monostate, std::shared_ptr<Texture>, std::shared_ptr<SkeletonRuntime::Skeleton>>;

// One resource for a Loader. Items that name the same path load it once; each item's callback runs when that
// path has finished.
class LoadItem {
public:
    // What a custom task tells the loader when its call returns.
    enum class TaskState { finished, pending };
    using Task = std::function<TaskState()>;

    static LoadItem image(std::string path, std::function<void(std::shared_ptr<Texture>)> callback = {});
    static LoadItem sound(std::string path, std::function<void()> callback = {});
    // "fish/boss" loads the image "fish/boss.png", then the skeleton "fish/boss.skel" with "fish/boss.atlas".
    static LoadItem animation(std::string path,
                              std::function<void(std::shared_ptr<SkeletonRuntime::Skeleton>)> callback = {});
    // A task of the caller's, under a name of its own that stands for its path. A task that returns `pending`
    // reports later through `Loader::checkTask(name)`.
    static LoadItem custom(std::string name, Task task, std::function<void()> callback = {});

    LoadType type() const { return _type; }
    const std::string& path() const { return _path; }
    // The path the loader loads and reports: an animation goes by its image.
    std::string key() const;

private:
    friend class Loader;
    using Callback = std::function<void(const LoadedData&)>;

    LoadItem(LoadType type, std::string path, Callback callback, Task task = {})
        : _type(type), _path(std::move(path)), _callback(std::move(callback)), _task(std::move(task)) {}

    LoadType _type;
    std::string _path;
    Callback _callback;
    Task _task;
};

}  // namespace ondavel
