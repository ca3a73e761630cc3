#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/types.h"

namespace ondavel {

// A skeleton of our own text format (".skel", JSON; docs/assets.md): bones in a tree, slots that attach an atlas
// frame to a bone, and named animations of keyed bone and slot tracks with timed events. Immutable once read, so
// every node that plays it shares one copy.
class SkeletonData {
public:
    struct Bone {
        std::string name;
        int parent = -1;  // index of an earlier bone, -1 for a root
        Vec2 position{0, 0};
        float rotation = 0;  // degrees, clockwise like a node's
        Vec2 scale{1, 1};
    };
    struct Slot {
        std::string name;
        int bone = 0;
        std::string frame;  // empty: nothing attached in the setup pose
        Vec2 position{0, 0};
        float rotation = 0;
        int z = 0;  // drawing order among the slots of one bone
    };
    // One key: its time and up to two values (a rotation uses one, a move or a scale two).
    struct Key {
        float time = 0;
        float a = 0;
        float b = 0;
    };
    struct BoneTrack {
        enum class Kind { rotate, translate, scale };
        int bone = 0;
        Kind kind = Kind::rotate;
        std::vector<Key> keys;  // by time
    };
    struct FrameKey {
        float time = 0;
        std::string frame;  // empty hides the slot
    };
    struct SlotTrack {
        int slot = 0;
        std::vector<FrameKey> keys;
    };
    struct Event {
        float time = 0;
        std::string name;
        std::string value;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<BoneTrack> bones;
        std::vector<SlotTrack> slots;
        std::vector<Event> events;  // by time
    };

    // Reads a skeleton text; positions are multiplied by `scale`. Nullopt, with the reason in `error`, when the text
    // is not a skeleton (bad JSON, a parent or bone that is not an earlier bone, keys out of time order...).
    static std::optional<SkeletonData> parse(std::string_view text, float scale, std::string& error);

    const std::vector<Bone>& bones() const { return _bones; }
    const std::vector<Slot>& slots() const { return _slots; }
    const std::vector<Animation>& animations() const { return _animations; }
    const Animation* findAnimation(std::string_view name) const;
    int boneIndex(std::string_view name) const;
    int slotIndex(std::string_view name) const;

private:
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    std::vector<Animation> _animations;
};

}  // namespace ondavel
