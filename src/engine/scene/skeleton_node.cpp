/*
 * Plays a SkeletonData on a tree of child nodes. The constructor makes a node per bone and a
 * sprite per slot in the order of the data, so an index from the data picks its node directly.
 * update then works in three steps: advance moves each track's clock and queues events, applyPose
 * writes the pose from the setup values and the keys, and deliver calls the listeners. Listeners
 * come last, when no loop over _tracks is running, so they can change the tracks.
 */
#include "engine/scene/skeleton_node.h"

#include <glm/common.hpp>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/sprite.h"

namespace ondavel {

namespace {

using Key = SkeletonData::Key;

// The keyed values at `time`: held before the first key and after the last, straight lines between.
Key sample(const std::vector<Key>& keys, float time) {
    // Needs at least one key; SkeletonData::parse drops bone tracks that have none.
    if (time <= keys.front().time) return keys.front();
    if (time >= keys.back().time) return keys.back();
    // Finds the first key not earlier than `time` and blends from the one before it. With a = 10
    // at time 0 and a = 30 at time 2, time 0.5 gives t = 0.25 and a = 15. Two keys at one time in
    // the middle of the list make a jump: the first ends one segment, the second starts the next.
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        const float span = b.time - a.time;
        const float t = span > 0 ? (time - a.time) / span : 1;
        return {time, a.a + (b.a - a.a) * t, a.b + (b.b - a.b) * t};
    }
    return keys.back();
}

}  // namespace

SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    require(_data != nullptr, "SkeletonNode: no skeleton");
    setCascadeOpacity(true);
    setCascadeColor(true);
    for (const auto& bone : _data->bones()) {
        // A parent is stored before its children in the data, so its node is already in
        // _boneNodes.
        Node& parent = bone.parent < 0 ? static_cast<Node&>(*this) : *_boneNodes[static_cast<size_t>(bone.parent)];
        Node& node = parent.add<Node>();
        node.setName(bone.name);
        // Set on this node and on every bone, since a slot's sprite may hang several bones deep
        // and each level has to pass colour and opacity on.
        node.setCascadeOpacity(true);
        node.setCascadeColor(true);
        _boneNodes.push_back(&node);
    }
    for (const auto& slot : _data->slots()) {
        auto sprite = make<Sprite>();
        sprite->setName(slot.name);
        sprite->setAnchor({0.5f, 0.5f});
        Sprite& placed = _boneNodes[static_cast<size_t>(slot.bone)]->add(std::move(sprite), slot.z);
        _slotSprites.push_back(&placed);
        // Starts empty, like the sprite. showFrame compares against this entry, so it must exist
        // before the setup pose is applied below.
        _slotFrames.emplace_back();
    }
    setToSetupPose();
}

SkeletonNode::~SkeletonNode() = default;

bool SkeletonNode::hasAnimation(std::string_view name) const {
    return _data->findAnimation(name) != nullptr;
}

void SkeletonNode::setAnimation(int track, std::string_view name, bool loop) {
    const SkeletonData::Animation* animation = _data->findAnimation(name);
    if (!animation) {
        logWarning("SkeletonNode: no animation '{}'", name);
        return;
    }
    // The end event is queued before the assignment below wipes the loop count it reports, and so
    // it also reaches listeners before the start. A finished one-shot is still on its track and
    // gets its end event here.
    if (_tracks.contains(track))
        queue({.kind = SkeletonEventKind::end, .track = track, .loopCount = _tracks[track].loops});
    _tracks[track] = Track{.animation = animation, .loop = loop};
    queue({.kind = SkeletonEventKind::start, .track = track});
}

void SkeletonNode::clearTracks() {
    // These events wait for the next update, which delivers them even when no track is left.
    for (const auto& [index, track] : _tracks)
        queue({.kind = SkeletonEventKind::end, .track = index, .loopCount = track.loops});
    _tracks.clear();
}

std::string_view SkeletonNode::animationOn(int track) const {
    auto it = _tracks.find(track);
    // The view points at the name inside the shared data. A one-shot that has finished is still
    // named until it is replaced or cleared.
    return it == _tracks.end() ? std::string_view() : std::string_view(it->second.animation->name);
}

void SkeletonNode::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void SkeletonNode::setBonesToSetupPose() {
    for (size_t i = 0; i < _boneNodes.size(); ++i) {
        const auto& bone = _data->bones()[i];
        _boneNodes[i]->setPosition(bone.position);
        _boneNodes[i]->setRotation(bone.rotation);
        _boneNodes[i]->setScale(bone.scale.x, bone.scale.y);
    }
}

void SkeletonNode::setSlotsToSetupPose() {
    for (size_t i = 0; i < _slotSprites.size(); ++i) {
        const auto& slot = _data->slots()[i];
        _slotSprites[i]->setPosition(slot.position);
        _slotSprites[i]->setRotation(slot.rotation);
        showFrame(i, slot.frame);
    }
}

void SkeletonNode::setListener(SkeletonEventKind kind, Listener listener) {
    _listeners[kind] = std::move(listener);
}

void SkeletonNode::clearListener(SkeletonEventKind kind) {
    _listeners.erase(kind);
}

void SkeletonNode::onEnter() {
    scheduleUpdate();
}

void SkeletonNode::update(double dt) {
    const float step = static_cast<float>(dt) * _timeScale;
    for (auto& [index, track] : _tracks) advance(index, track, step);
    // With no tracks the pose is left alone, so clearing them keeps the last one and bones may be
    // posed by hand.
    if (!_tracks.empty()) applyPose();
    deliver();
}

void SkeletonNode::advance(int index, Track& track, float dt) {
    // A zero or negative step moves nothing and fires nothing, so a negative time scale holds a
    // track instead of playing it backwards.
    if (track.done || !(dt > 0)) return;
    const float duration = track.animation->duration;
    float from = track.time;
    float to = from + dt;
    // Each pass finishes one loop. With duration 1, time 0.8 and a step of 0.5, a looping track
    // fires the events from 0.8 up to 1, counts a loop, and goes on from 0 to 0.3.
    while (to >= duration) {
        // A one-shot includes its end point, because no later step would pick up an event keyed
        // exactly at the duration.
        fireEvents(index, track, from, duration, !track.loop);
        ++track.loops;
        queue({.kind = SkeletonEventKind::complete, .track = index, .loopCount = track.loops});
        if (!track.loop) {
            track.time = duration;
            track.done = true;
            return;
        }
        // Many loops in one long frame report each once, but never more than a few hundred.
        to -= duration;
        from = 0;
        if (track.loops % 256 == 0) to = glm::mod(to, duration);
    }
    fireEvents(index, track, from, to, false);
    track.time = to;
}

void SkeletonNode::fireEvents(int index, const Track& track, float from, float to, bool inclusive) {
    for (const auto& event : track.animation->events) {
        // The end is normally left out, so an event at 0.5 fires once: in the step that starts at
        // 0.5, not in the one that stops there.
        const bool inside = event.time >= from && (inclusive ? event.time <= to : event.time < to);
        if (!inside) continue;
        queue({.kind = SkeletonEventKind::event,
               .track = index,
               .loopCount = track.loops,
               .hasData = true,
               .name = event.name,
               .value = event.value});
    }
}

void SkeletonNode::applyPose() {
    // Clears what earlier animations left on bones or properties that the present tracks do not
    // key.
    setBonesToSetupPose();
    // Each frame starts from the setup frames, so a slot that the playing animations do not key shows its own.
    std::vector<const std::string*> frames;
    // Pointers into the shared data avoid copying names each frame; _data keeps them valid.
    for (const auto& slot : _data->slots()) frames.push_back(&slot.frame);
    for (const auto& [index, track] : _tracks) {
        const float time = track.time;
        for (const auto& keyed : track.animation->bones) {
            Node& node = *_boneNodes[static_cast<size_t>(keyed.bone)];
            const auto& setup = _data->bones()[static_cast<size_t>(keyed.bone)];
            // Every track writes setup plus its own value, so tracks do not add up. With a setup
            // rotation of 10, track 0 at 20 and track 1 at 5, the bone ends at 15.
            const Key value = sample(keyed.keys, time);
            switch (keyed.kind) {
                case SkeletonData::BoneTrack::Kind::rotate: node.setRotation(setup.rotation + value.a); break;
                case SkeletonData::BoneTrack::Kind::translate:
                    node.setPosition(setup.position + Vec2{value.a, value.b});
                    break;
                case SkeletonData::BoneTrack::Kind::scale:
                    node.setScale(setup.scale.x * value.a, setup.scale.y * value.b);
                    break;
            }
        }
        // Frames switch without blending: keys are in time order, so the last one reached wins.
        // With keys at 0, 0.2 and 0.6, time 0.5 shows the one at 0.2. Before its first key a slot
        // keeps what a lower track or the setup gave it.
        for (const auto& keyed : track.animation->slots)
            for (const auto& key : keyed.keys)
                if (key.time <= time) frames[static_cast<size_t>(keyed.slot)] = &key.frame;
    }
    // Shown only after all tracks have had their say, so a sprite changes frame at most once per
    // pose.
    for (size_t i = 0; i < frames.size(); ++i) showFrame(i, *frames[i]);
}

void SkeletonNode::showFrame(size_t slot, const std::string& frame) {
    // Skips the frame lookup by name while the frame stays the same, which is the case on most
    // updates of a held key.
    if (_slotFrames[slot] != frame) {
        _slotFrames[slot] = frame;
        if (!frame.empty()) _slotSprites[slot]->setFrame(frame);
    }
    _slotSprites[slot]->setVisible(!frame.empty());
}

void SkeletonNode::deliver() {
    // What the listeners cause waits for the next update, so a listener that restarts on every start cannot spin.
    auto events = std::move(_pending);
    // A moved-from vector has no promised content, so it is emptied before listeners queue new
    // events into it.
    _pending.clear();
    for (const auto& event : events) {
        auto it = _listeners.find(event.kind);
        if (it == _listeners.end()) continue;
        Listener listener = it->second;  // the listener may replace itself
        guarded("skeleton listener", [&] { listener(event); });
    }
}

}  // namespace ondavel
