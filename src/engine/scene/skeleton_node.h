#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/skeleton_data.h"

namespace ondavel {

class Sprite;

// What a skeleton node reports, with the codes the skeletal components have always used.
enum class SkeletonEventKind { start = 0, end = 1, complete = 2, event = 3 };

struct SkeletonEvent {
    SkeletonEventKind kind = SkeletonEventKind::start;
    int track = 0;
    // The loops completed so far on that track (a complete event counts its own).
    int loopCount = 0;
    // A keyed event's data: present only for `event`.
    bool hasData = false;
    std::string name;
    std::string value;
};

// Plays a skeleton: each bone is a child node posed every frame from the animations on its tracks (lower tracks
// first, a later track overriding what it keys), each slot a sprite of its attached frame on its bone. Keyed rotation
// and moves add to the setup pose, keyed scales multiply it. Events are gathered while the tracks advance and handed
// to the listeners at the end of the node's update, so a listener may start, clear or remove anything.
class SkeletonNode : public Node {
public:
    using Listener = std::function<void(const SkeletonEvent&)>;

    explicit SkeletonNode(std::shared_ptr<const SkeletonData> data);
    ~SkeletonNode() override;

    const std::shared_ptr<const SkeletonData>& skeleton() const { return _data; }
    bool hasAnimation(std::string_view name) const;

    // Starts `name` on `track`, replacing (and ending) what played there. An unknown name logs one warning and
    // changes nothing.
    void setAnimation(int track, std::string_view name, bool loop);
    // Ends every track; the pose stays where it was.
    void clearTracks();
    // The animation playing on `track`, empty when none.
    std::string_view animationOn(int track) const;
    size_t trackCount() const { return _tracks.size(); }

    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    // Multiplies the time every track advances by; 0 holds them.
    void setTimeScale(float scale) { _timeScale = scale; }
    float timeScale() const { return _timeScale; }

    // One listener per kind; setting another replaces it.
    void setListener(SkeletonEventKind kind, Listener listener);
    void clearListener(SkeletonEventKind kind);

    // The sprites of the slots, in slot order: for filters and tests.
    const std::vector<Sprite*>& slotSprites() const { return _slotSprites; }
    Node& boneNode(int bone) const { return *_boneNodes.at(static_cast<size_t>(bone)); }

protected:
    void onEnter() override;
    void update(double dt) override;

private:
    struct Track {
        const SkeletonData::Animation* animation = nullptr;
        bool loop = false;
        float time = 0;
        int loops = 0;
        bool done = false;  // a one-shot that has completed holds its last pose
    };

    void advance(int index, Track& track, float dt);
    void fireEvents(int index, const Track& track, float from, float to, bool inclusive);
    void applyPose();
    void showFrame(size_t slot, const std::string& frame);
    void queue(SkeletonEvent event) { _pending.push_back(std::move(event)); }
    void deliver();

    std::shared_ptr<const SkeletonData> _data;
    std::vector<Node*> _boneNodes;
    std::vector<Sprite*> _slotSprites;
    std::vector<std::string> _slotFrames;
    std::map<int, Track> _tracks;
    float _timeScale = 1;
    std::map<SkeletonEventKind, Listener> _listeners;
    std::vector<SkeletonEvent> _pending;
};

}  // namespace ondavel
