/*
 * Parses each stored body with the message type its flag calls for and adds up one id per message.
 * Equal sums show that this parse and the session's read the same messages.
 */
#include "bench/bare_protobuf_pushes.h"

#include "proto/catch_fish.pb.h"

namespace ondavel::bench {

int64_t BareProtobufPushes::parseAll() const {
    int64_t sum = 0;
    for (std::size_t i = 0; i < _stream.bodies.size(); ++i) {
        const std::string& body = _stream.bodies[i];
        if (_stream.isFire[i]) {
            catch_fish::FireInfo shot;
            if (shot.ParseFromArray(body.data(), static_cast<int>(body.size()))) sum += shot.role_id();
        } else {
            catch_fish::FishInfo fish;
            if (fish.ParseFromArray(body.data(), static_cast<int>(body.size()))) sum += fish.object_id();
        }
    }
    return sum;
}

}  // namespace ondavel::bench
