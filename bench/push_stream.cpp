/*
 * Builds the same stream on every call, as each field is computed from the push's index. Each body
 * is stored twice: framed in `frames` for the session, and bare in `bodies` for protobuf alone.
 */
#include "bench/push_stream.h"

#include "proto/catch_fish.pb.h"

namespace ondavel::bench {
namespace {

constexpr int kShotsPerFish = 3;

// Writes the high byte first and keeps only the low 16 bits: 0x0281 becomes 02 81.
void put16(Bytes& out, std::size_t value) {
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

}  // namespace

PushStream makePushStream() {
    PushStream stream;
    for (int i = 0; i < kPushes; ++i) {
        // Indices 0, 1 and 2 are shots and 3 is a fish, then the pattern repeats.
        const bool fire = i % (kShotsPerFish + 1) != kShotsPerFish;
        std::string body;
        if (fire) {
            catch_fish::FireInfo shot;
            shot.set_fire_angle(0.001F * static_cast<float>(i % 3141));
            shot.set_fire_time(1200.0 + 0.05 * i);
            shot.set_role_id(100000 + i % 4);
            body = shot.SerializeAsString();
        } else {
            catch_fish::FishInfo fish;
            fish.set_object_id(5000 + i);
            fish.set_type(1 + i % 24);
            fish.set_path_id(i % 300);
            fish.set_born_x(12.5F);
            fish.set_born_y(-40.0F);
            fish.set_rotation(0.25F);
            fish.set_born_time(120000 + i);
            // Fish fall on 3, 7, 11, 15; every second one, 3 and 11 here, gets a child.
            if (i % 8 == kShotsPerFish) fish.add_children(5001 + i);
            body = fish.SerializeAsString();
        }
        // The length counts the two id bytes but not itself: a 20-byte body is announced as 22.
        put16(stream.frames, body.size() + 2);
        put16(stream.frames, fire ? kOnFire.id : kOnFishBorn.id);
        stream.frames.insert(stream.frames.end(), body.begin(), body.end());
        stream.bodies.push_back(std::move(body));
        stream.isFire.push_back(fire);
    }
    return stream;
}

}  // namespace ondavel::bench
