/*
 * Turns skeleton JSON into a SkeletonData and answers name lookups on it. parse reads bones, then
 * slots, then animations, because the later parts name entries of the earlier ones and keep them
 * as indices into the vectors filled so far. The small readers throw BadSkeleton when a value has
 * the wrong type, and parse turns that, or an exception of the JSON library, into an error text
 * and an empty result. The data grows in a local object, so a failed read hands out nothing half
 * filled.
 */
#include "engine/scene/skeleton_data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ondavel {

using Json = nlohmann::json;

namespace {

// A malformed part of the text; caught once at the top so that each reader can say what is wrong where.
struct BadSkeleton {
    std::string what;
};

// Only a missing key gives the fallback. A key that is there with another type, null included, is
// an error.
float number(const Json& object, const char* key, float fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) throw BadSkeleton{fmt::format("'{}' is not a number", key)};
    return it->get<float>();
}

std::string text(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return {};
    if (!it->is_string()) throw BadSkeleton{fmt::format("'{}' is not a text", key)};
    return it->get<std::string>();
}

// The reference points into `parent`, or at one shared empty object when the key is missing, so a
// caller can loop over an absent section without a test. It must not outlive `parent`.
const Json& objectAt(const Json& parent, const char* key) {
    static const Json empty = Json::object();
    auto it = parent.find(key);
    if (it == parent.end()) return empty;
    if (!it->is_object()) throw BadSkeleton{fmt::format("'{}' is not an object", key)};
    return *it;
}

const Json& arrayAt(const Json& parent, const char* key) {
    static const Json empty = Json::array();
    auto it = parent.find(key);
    if (it == parent.end()) return empty;
    if (!it->is_array()) throw BadSkeleton{fmt::format("'{}' is not a list", key)};
    return *it;
}

// Equal times pass, so two keys may share a moment: 0, 0.5, 0.5 is accepted and 0.5, 0.4 is not.
// Callers start `last` at 0, which also refuses a negative first time. The negated test makes a
// NaN fail too.
void checkOrder(float time, float& last, const std::string& where) {
    if (!(time >= last)) throw BadSkeleton{fmt::format("{}: keys out of time order", where)};
    last = time;
}

}  // namespace

std::optional<SkeletonData> SkeletonData::parse(std::string_view source, float scale, std::string& error) {
    // The last argument turns parse exceptions off: malformed text comes back as a discarded
    // value, tested next. This line stands outside the try block.
    const Json root = Json::parse(source, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    SkeletonData data;
    try {
        for (const Json& entry : arrayAt(root, "bones")) {
            // Looking up a key in a value that is no object finds nothing, so an entry such as a
            // bare number reads as a nameless bone and is refused below.
            Bone bone{.name = text(entry, "name")};
            const std::string parent = text(entry, "parent");
            if (!parent.empty()) {
                // Only bones already stored are found, and this one is not stored yet. A parent
                // index is therefore smaller than the bone's own, which rules out cycles and lets
                // SkeletonNode build its tree in a single pass.
                bone.parent = data.boneIndex(parent);
                if (bone.parent < 0)
                    throw BadSkeleton{fmt::format("bone '{}': no earlier bone '{}'", bone.name, parent)};
            }
            // The scale applies to distances only; angles and scale factors have no length in them
            // and stay as written.
            bone.position = Vec2{number(entry, "x", 0), number(entry, "y", 0)} * scale;
            bone.rotation = number(entry, "rotation", 0);
            bone.scale = {number(entry, "scaleX", 1), number(entry, "scaleY", 1)};
            // boneIndex returns the first match, so a second bone of the same name could never be
            // reached by a slot, a child or a track.
            if (bone.name.empty() || data.boneIndex(bone.name) >= 0)
                throw BadSkeleton{fmt::format("bone '{}': a name is needed, once", bone.name)};
            data._bones.push_back(std::move(bone));
        }
        if (data._bones.empty()) throw BadSkeleton{"no bones"};
        for (const Json& entry : arrayAt(root, "slots")) {
            Slot slot{.name = text(entry, "name"), .frame = text(entry, "frame")};
            // No stored bone has an empty name, so a slot that leaves its bone out gets -1 as well
            // and is refused.
            slot.bone = data.boneIndex(text(entry, "bone"));
            if (slot.bone < 0) throw BadSkeleton{fmt::format("slot '{}': no such bone", slot.name)};
            slot.position = Vec2{number(entry, "x", 0), number(entry, "y", 0)} * scale;
            slot.rotation = number(entry, "rotation", 0);
            // Read as a float and cut towards zero, so 2.7 becomes 2.
            slot.z = static_cast<int>(number(entry, "z", 0));
            data._slots.push_back(std::move(slot));
        }
        for (const auto& [name, entry] : objectAt(root, "animations").items()) {
            if (!entry.is_object()) throw BadSkeleton{fmt::format("animation '{}' is not an object", name)};
            Animation animation{.name = name, .duration = number(entry, "duration", 0)};
            // SkeletonNode::advance subtracts the duration once per loop; with zero its loop would
            // make no progress.
            if (!(animation.duration > 0)) throw BadSkeleton{fmt::format("animation '{}': no duration", name)};
            for (const auto& [boneName, tracks] : objectAt(entry, "bones").items()) {
                const int bone = data.boneIndex(boneName);
                if (bone < 0 || !tracks.is_object())
                    throw BadSkeleton{fmt::format("animation '{}': no bone '{}'", name, boneName)};
                for (const auto& [kindName, keys] : tracks.items()) {
                    BoneTrack track{.bone = bone};
                    // How many values follow the time in a key. A translate key such as [0.5, 10,
                    // 20] has three elements, a rotate key such as [0.5, 90] has two.
                    size_t values = 2;
                    if (kindName == "rotate") {
                        track.kind = BoneTrack::Kind::rotate;
                        values = 1;
                    } else if (kindName == "translate") {
                        track.kind = BoneTrack::Kind::translate;
                    } else if (kindName == "scale") {
                        track.kind = BoneTrack::Kind::scale;
                    } else {
                        throw BadSkeleton{fmt::format("animation '{}': unknown track '{}'", name, kindName)};
                    }
                    const std::string where = fmt::format("animation '{}', {} of '{}'", name, kindName, boneName);
                    float last = 0;
                    for (const Json& key : keys) {
                        if (!key.is_array() || key.size() != values + 1 || !key[0].is_number())
                            throw BadSkeleton{fmt::format("{}: a key is [time, {} values]", where, values)};
                        Key k{.time = key[0].get<float>()};
                        for (size_t i = 1; i <= values; ++i)
                            if (!key[i].is_number()) throw BadSkeleton{fmt::format("{}: a value is no number", where)};
                        k.a = key[1].get<float>();
                        if (values == 2) k.b = key[2].get<float>();
                        // Moves are added to bone positions, so they need the same factor: with a
                        // scale of 0.5 the values 10 and 20 are stored as 5 and 10.
                        if (track.kind == BoneTrack::Kind::translate) {
                            k.a *= scale;
                            k.b *= scale;
                        }
                        checkOrder(k.time, last, where);
                        track.keys.push_back(k);
                    }
                    // A track without keys is dropped, because the player's sample() reads the
                    // first and last key without checking that there is one.
                    if (!track.keys.empty()) animation.bones.push_back(std::move(track));
                }
            }
            for (const auto& [slotName, keys] : objectAt(entry, "slots").items()) {
                SlotTrack track{.slot = data.slotIndex(slotName)};
                const std::string where = fmt::format("animation '{}', frames of '{}'", name, slotName);
                if (track.slot < 0 || !keys.is_array()) throw BadSkeleton{fmt::format("{}: no such slot", where)};
                float last = 0;
                for (const Json& key : keys) {
                    if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_string())
                        throw BadSkeleton{fmt::format("{}: a key is [time, frame]", where)};
                    FrameKey k{.time = key[0].get<float>(), .frame = key[1].get<std::string>()};
                    checkOrder(k.time, last, where);
                    track.keys.push_back(std::move(k));
                }
                // An empty slot track may stay: the player only loops over its keys, so it changes
                // nothing.
                animation.slots.push_back(std::move(track));
            }
            float last = 0;
            for (const Json& event : arrayAt(entry, "events")) {
                // An event without a time counts as 0, so it passes the order check only while the
                // events before it are at 0 too.
                Event e{.time = number(event, "time", 0), .name = text(event, "name"), .value = text(event, "string")};
                checkOrder(e.time, last, fmt::format("animation '{}', events", name));
                animation.events.push_back(std::move(e));
            }
            data._animations.push_back(std::move(animation));
        }
    } catch (const BadSkeleton& bad) {
        error = bad.what;
        return std::nullopt;
    } catch (const Json::exception& bad) {
        error = bad.what();
        return std::nullopt;
    }
    return data;
}

// The pointer leads into _animations and is good as long as this object lives unmoved and
// unchanged. SkeletonNode keeps such pointers in its tracks.
const SkeletonData::Animation* SkeletonData::findAnimation(std::string_view name) const {
    for (const auto& animation : _animations)
        if (animation.name == name) return &animation;
    return nullptr;
}

// A linear search that parse also calls while _bones is still filling, where -1 means "not defined
// so far".
int SkeletonData::boneIndex(std::string_view name) const {
    for (size_t i = 0; i < _bones.size(); ++i)
        if (_bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::slotIndex(std::string_view name) const {
    for (size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace ondavel
