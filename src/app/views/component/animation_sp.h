#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/skeleton_node.h"

namespace ondavel {

// A relayed skeleton event, with the animation of its track slot and whether a newer one has started since.
struct AnimationSpEvent : SkeletonEvent {
    std::string animation;
    bool hasNew = false;
};

struct AnimationSpParams {
    std::string skel;
    std::string atlas;
    float scale = 1;
};

// A skeletal animation node over the app's animation cache. Every call on the runtime goes through the deferred
// queue (`animMgr`); the decisions it takes itself (track slots, the paused time scale, the retain count) are taken
// at once. Each start takes the lowest free track slot, so the events of an older animation still say which it was.
//
// The cache reference to its skeleton is given back exactly once, whatever the order of retain, exit and release:
// on exit with no retain outstanding, on the last release while off the stage, or when the node goes. The skeleton's
// data itself stays with the node for as long as it lives.
class AnimationSp : public SkeletonNode {
public:
    using Handler = std::function<void(const AnimationSpEvent&)>;

    explicit AnimationSp(const AnimationSpParams& params);
    ~AnimationSp() override;

    void addEventListener(SkeletonEventKind kind, Handler handler);
    void removeEventListener(SkeletonEventKind kind);
    // A node filter by its registered name, drawn through the node's own transform; an unknown name is logged.
    void setFilter(std::string_view name, const std::vector<float>& params = {});
    void clearFilter();
    // `trackIndex` is not used: the animation takes the lowest free slot and becomes the current track.
    void setAnimation(int trackIndex, std::string_view animName, bool loop);
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    void setTimeScale(float scale);
    // The time scale asked for last (the runtime takes it on the next frame).
    float timeScale() const { return _timeScale; }
    void pause();
    void resume();
    bool paused() const { return _pausedScale.has_value(); }
    void clearTracks();
    // Holds the skeleton past an exit, for a node kept off the stage to be shown again; each retain wants a release.
    void retain();
    void release();

    int currentTrack() const { return _currentTrack; }
    // The name recorded in a track slot, empty when the slot is free.
    std::string_view slotAnimation(int slot) const;
    // Whether the cache reference is still held.
    bool holdsSkeleton() const { return !_skelPath.empty(); }

protected:
    void onExit() override;

private:
    void giveBackSkeleton();

    std::string _skelPath;
    int _retains = 0;
    std::vector<std::optional<std::string>> _slots;
    int _currentTrack = 0;
    float _timeScale = 1;
    std::optional<float> _pausedScale;
};

}  // namespace ondavel
