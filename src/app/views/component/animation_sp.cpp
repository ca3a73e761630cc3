/*
 * Pairs the skeleton runtime, driven through a queue, with bookkeeping that changes at once.
 * Construction takes a cache reference and records its path; a non-empty `_skelPath` marks a
 * reference still to be returned. A start writes its name into a slot and queues the real start on
 * the track of the same number, so a later event finds its name by track index. The queued
 * closures hold a bare `this` and are filed under `lifetime()`, by which the destructor and
 * `onExit` withdraw them.
 */
#include "app/views/component/animation_sp.h"

#include <fmt/format.h>

#include "app/app.h"
#include "engine/core/error.h"
#include "engine/scene/sprite.h"
#include "lib/filters/filters.h"
#include "lib/loader/skeleton_files.h"

namespace ondavel {
namespace {

// What a slot holds for a start that names no animation.
constexpr std::string_view kUnnamed = "*";

std::shared_ptr<const SkeletonData> loadData(const AnimationSpParams& params) {
    auto& cache = app().animationCache();
    auto skeleton = cache.loadSkeleton(params.skel, params.atlas, params.scale);
    auto data = SkeletonFiles::dataOf(skeleton.get());
    if (!data) {
        // The throw leaves the constructor before `_skelPath` is set, and the destructor of a
        // half-built node never runs, so the reference is returned here.
        cache.releaseSkeleton(params.skel);
        throw ProgramError(fmt::format("skeleton file [{}] is invalid", params.skel));
    }
    return data;
}

}  // namespace

AnimationSp::AnimationSp(const AnimationSpParams& params) : SkeletonNode(loadData(params)), _skelPath(params.skel) {}

AnimationSp::~AnimationSp() {
    if (App::exists()) app().animMgr().removeCall(lifetime());
    giveBackSkeleton();
}

void AnimationSp::addEventListener(SkeletonEventKind kind, Handler handler) {
    // The registration is queued as well, so it keeps its place among the starts and clears
    // requested around it.
    app().animMgr().addCall(lifetime(), [this, kind, handler = std::move(handler)] {
        setListener(kind, [this, handler](const SkeletonEvent& event) {
            AnimationSpEvent relayed{event};
            if (event.track >= 0 && static_cast<size_t>(event.track) < _slots.size() && _slots[event.track])
                relayed.animation = *_slots[event.track];
            // With "swim" in slot 0 and "bite" started after it in slot 1, an event of track 0
            // carries "swim" and `hasNew` true.
            relayed.hasNew = event.track != _currentTrack;
            // The slot is freed after its name was copied and before the handler runs, so a start
            // made by the handler can take it. A negative track becomes a huge `size_t` and fails
            // the bound.
            if (event.kind == SkeletonEventKind::end && static_cast<size_t>(event.track) < _slots.size())
                _slots[event.track].reset();
            handler(relayed);
        });
    });
}

void AnimationSp::removeEventListener(SkeletonEventKind kind) {
    app().animMgr().addCall(lifetime(), [this, kind] { clearListener(kind); });
}

void AnimationSp::setFilter(std::string_view name, const std::vector<float>& params) {
    // The qualified name is needed: the member `setFilter` hides the free function.
    for (Sprite* sprite : slotSprites()) ondavel::setFilter(*sprite, name, params, FilterVertices::modelView);
}

void AnimationSp::clearFilter() {
    for (Sprite* sprite : slotSprites()) ondavel::clearFilter(*sprite);
}

void AnimationSp::setAnimation(int /*trackIndex*/, std::string_view animName, bool loop) {
    // With slots 0 and 2 taken and 1 free, this stops at 1; with none free it stops at the size
    // and the list grows by one.
    size_t slot = 0;
    while (slot < _slots.size() && _slots[slot]) ++slot;
    if (slot == _slots.size()) _slots.emplace_back();
    // The placeholder lets `slotAnimation` tell a nameless start from a free slot, which reads as
    // empty; the runtime still gets the empty name.
    _slots[slot] = std::string(animName.empty() ? kUnnamed : animName);
    _currentTrack = static_cast<int>(slot);
    // The name is copied because the caller's view may be gone when the closure runs.
    app().animMgr().addCall(lifetime(), [this, slot, name = std::string(animName), loop] {
        SkeletonNode::setAnimation(static_cast<int>(slot), name, loop);
    });
}

void AnimationSp::setToSetupPose() {
    app().animMgr().addCall(lifetime(), [this] { SkeletonNode::setToSetupPose(); });
}

void AnimationSp::setBonesToSetupPose() {
    app().animMgr().addCall(lifetime(), [this] { SkeletonNode::setBonesToSetupPose(); });
}

void AnimationSp::setSlotsToSetupPose() {
    app().animMgr().addCall(lifetime(), [this] { SkeletonNode::setSlotsToSetupPose(); });
}

void AnimationSp::setTimeScale(float scale) {
    if (_pausedScale) {
        // A scale set while paused only waits for `resume`: paused at 1, then set to 2, the node
        // stays at 0 and resumes at 2.
        _pausedScale = scale;
        return;
    }
    _timeScale = scale;
    app().animMgr().addCall(lifetime(), [this, scale] { SkeletonNode::setTimeScale(scale); });
}

void AnimationSp::pause() {
    if (_pausedScale) return;
    _pausedScale = _timeScale;
    _timeScale = 0;
    app().animMgr().addCall(lifetime(), [this] { SkeletonNode::setTimeScale(0); });
}

void AnimationSp::resume() {
    if (!_pausedScale) return;
    const float scale = *_pausedScale;
    // Cleared before the call, or `setTimeScale` would take its paused branch and store the scale
    // instead of applying it.
    _pausedScale.reset();
    setTimeScale(scale);
}

void AnimationSp::clearTracks() {
    app().animMgr().addCall(lifetime(), [this] { SkeletonNode::clearTracks(); });
}

void AnimationSp::retain() {
    ++_retains;
}

void AnimationSp::release() {
    // A release without a retain leaves the count at 0. A node still running keeps its reference
    // until `onExit` returns it.
    if (_retains > 0) --_retains;
    if (_retains == 0 && !isRunning()) giveBackSkeleton();
}

std::string_view AnimationSp::slotAnimation(int slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= _slots.size() || !_slots[slot]) return {};
    return *_slots[slot];
}

void AnimationSp::onExit() {
    SkeletonNode::onExit();
    if (!App::exists()) return;  // the stage outlived the application, and its cache with it
    app().animMgr().removeCall(lifetime());
    if (_retains == 0) giveBackSkeleton();
}

void AnimationSp::giveBackSkeleton() {
    if (_skelPath.empty() || !App::exists()) return;
    auto& cache = app().animationCache();
    // Filed under the cache's lifetime, not the node's, so withdrawing the node's own calls cannot
    // drop the return.
    app().animMgr().addCall(cache.lifetime(), [&cache, path = std::move(_skelPath)] { cache.releaseSkeleton(path); });
    // A moved-from string has no guaranteed content; clearing it is what makes a second call do
    // nothing.
    _skelPath.clear();
}

}  // namespace ondavel
