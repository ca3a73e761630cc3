/*
 * Builds the items a loader works through and brings their differently typed callbacks into one
 * form that takes `LoadedData`. The factories wrap the caller's callback, and `key` gives the name
 * under which items are grouped into one load.
 */
#include "lib/loader/load_item.h"

#include "engine/core/error.h"

namespace ondavel {
namespace {

// Hands the callback the kind of data it wants; another kind (an image and an animation sharing one path) counts as
// none.
template <class T>
std::function<void(const LoadedData&)> expecting(std::function<void(std::shared_ptr<T>)> callback) {
    // An empty callback stays empty, so that the loader's own check can skip it; a wrapper around
    // it would look callable and throw when run.
    if (!callback) return {};
    return [callback = std::move(callback)](const LoadedData& data) {
        const auto* value = std::get_if<std::shared_ptr<T>>(&data);
        callback(value ? *value : nullptr);
    };
}

std::function<void(const LoadedData&)> ignoringData(std::function<void()> callback) {
    if (!callback) return {};
    return [callback = std::move(callback)](const LoadedData&) { callback(); };
}

}  // namespace

LoadItem LoadItem::image(std::string path, std::function<void(std::shared_ptr<Texture>)> callback) {
    return {LoadType::IMAGE, std::move(path), expecting(std::move(callback))};
}

LoadItem LoadItem::sound(std::string path, std::function<void()> callback) {
    return {LoadType::SOUND, std::move(path), ignoringData(std::move(callback))};
}

LoadItem LoadItem::animation(std::string path,
                             std::function<void(std::shared_ptr<SkeletonRuntime::Skeleton>)> callback) {
    return {LoadType::ANIMATION, std::move(path), expecting(std::move(callback))};
}

LoadItem LoadItem::custom(std::string name, Task task, std::function<void()> callback) {
    require(task != nullptr, "LoadItem: a custom item needs a task");
    return {LoadType::CUSTOM, std::move(name), ignoringData(std::move(callback)), std::move(task)};
}

std::string LoadItem::key() const {
    // Animation "fish/boss" and image "fish/boss.png" both give "fish/boss.png", so the loader
    // treats them as one path.
    return _type == LoadType::ANIMATION ? _path + ".png" : _path;
}

}  // namespace ondavel
