#pragma once

#include <cstdint>
#include <string>

namespace ondavel {

// Which way a message goes: a request that the server answers with a reply, or a push that it sends on its own.
enum class ProtoType : uint8_t { C2S = 1, S2C = 2 };

// How much of a message the server's own log keeps; the client only carries it.
enum class ProtoLog : uint8_t { NONE = 0, REQUEST = 1, EC = 2, ALL = 3 };

// What a frame body holds: nothing, one big-endian signed integer of the given width, or a protobuf message.
enum class BodyKind : uint8_t { none, int8, int16, int32, int64, proto };

struct BodyType {
    BodyKind kind = BodyKind::none;
    // The message's full name ("auth.LoginRequest") for BodyKind::proto, else empty.
    std::string protoName;

    bool operator==(const BodyType&) const = default;
};

// One message of the game-server protocol, as the catalogue registers it.
struct MessageDef {
    uint16_t id = 0;
    ProtoType type = ProtoType::C2S;
    BodyType request;
    // The body of the reply, or of the push for an S2C message.
    BodyType response;
    std::string module;
    std::string name;
    // module.name: unique in the catalogue.
    std::string fullname;
    std::string service;
    std::string desc;
    ProtoLog log = ProtoLog::NONE;
};

}  // namespace ondavel
