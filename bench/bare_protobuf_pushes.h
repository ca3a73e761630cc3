#pragma once

#include <cstdint>

#include "bench/push_stream.h"

namespace ondavel::bench {

// The floor under SessionPushes: the same bodies, already cut out, parsed by protobuf alone.
class BareProtobufPushes {
public:
    explicit BareProtobufPushes(const PushStream& stream) : _stream(stream) {}

    // Parses every body once; returns the same sum as SessionPushes::deliverAll.
    int64_t parseAll() const;

private:
    const PushStream& _stream;
};

}  // namespace ondavel::bench
