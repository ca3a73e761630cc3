#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <google/protobuf/message_lite.h>

#include "engine/core/bytes.h"

namespace ondavel::test {

// The server's side of the framing, written out by hand so that the session's is checked against it.

inline void put16(Bytes& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

inline Bytes bytesOf(const google::protobuf::MessageLite& message) {
    std::string encoded = message.SerializeAsString();
    return {encoded.begin(), encoded.end()};
}

inline Bytes replyFrame(uint16_t id, uint16_t requestId, uint16_t errorCode, const Bytes& body = {}) {
    Bytes frame;
    put16(frame, static_cast<uint16_t>(6 + body.size()));
    put16(frame, id);
    put16(frame, requestId);
    put16(frame, errorCode);
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

inline Bytes pushFrame(uint16_t id, const Bytes& body = {}) {
    Bytes frame;
    put16(frame, static_cast<uint16_t>(2 + body.size()));
    put16(frame, id);
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A request frame as the session sent it.
struct SentRequest {
    uint16_t length;
    uint16_t id;
    uint16_t requestId;
    Bytes body;
};

// Splits what the session sent into its frames; the bytes of an unfinished frame stay.
inline std::vector<SentRequest> takeRequests(Bytes& sent) {
    std::vector<SentRequest> requests;
    std::size_t at = 0;
    auto read16 = [&](std::size_t offset) { return static_cast<uint16_t>(sent[offset] << 8 | sent[offset + 1]); };
    while (sent.size() - at >= 6 && sent.size() - at >= read16(at) + 2u) {
        uint16_t length = read16(at);
        requests.push_back({length, read16(at + 2), read16(at + 4),
                            Bytes(sent.begin() + static_cast<std::ptrdiff_t>(at + 6),
                                  sent.begin() + static_cast<std::ptrdiff_t>(at + 2 + length))});
        at += length + 2u;
    }
    sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(at));
    return requests;
}

}  // namespace ondavel::test
