#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/bytes.h"
#include "lib/session/message_def.h"
#include "lib/session/message_handle.h"

namespace google::protobuf {
class MessageLite;
}

namespace ondavel {

// The protobuf side of the body codecs, kept out of this header.
namespace protobody {
std::string typeName(const google::protobuf::MessageLite& message);
// False when the message cannot be encoded.
bool append(const google::protobuf::MessageLite& message, Bytes& out);
// False when the bytes are not such a message.
bool parse(ByteView bytes, google::protobuf::MessageLite& message);
}  // namespace protobody

// How a body type travels: its kind, and how it is written to and read from a frame. Only the body types of
// Request and Push have traits, so any other type fails to compile.
template <class T>
struct BodyTraits;

template <>
struct BodyTraits<NoBody> {
    static BodyType type() { return {}; }
};

// Integers travel big-endian, in two's complement, at their own width. Longer bodies are read from their start.
template <class T>
    requires std::is_same_v<T, int8_t> || std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t> ||
             std::is_same_v<T, int64_t>
struct BodyTraits<T> {
    static constexpr std::size_t width = sizeof(T);

    static BodyType type() {
        if constexpr (width == 1) return {BodyKind::int8, {}};
        if constexpr (width == 2) return {BodyKind::int16, {}};
        if constexpr (width == 4) return {BodyKind::int32, {}};
        if constexpr (width == 8) return {BodyKind::int64, {}};
    }
    static void encode(T value, Bytes& out) {
        auto bits = static_cast<std::make_unsigned_t<T>>(value);
        for (std::size_t i = width; i-- > 0;) out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
        // The server reads an int64 request with two bytes behind it.
        if constexpr (width == 8) out.insert(out.end(), {0x35, 0x36});
    }
    static std::optional<T> decode(ByteView bytes) {
        if (bytes.size() < width) return std::nullopt;
        std::make_unsigned_t<T> bits = 0;
        for (std::size_t i = 0; i < width; ++i)
            bits = static_cast<std::make_unsigned_t<T>>((bits << 8) | bytes.data()[i]);
        return static_cast<T>(bits);
    }
    static void decodeInto(ByteView bytes, std::optional<T>& out) { out = decode(bytes); }
};

template <class T>
    requires std::is_base_of_v<google::protobuf::MessageLite, T>
struct BodyTraits<T> {
    static BodyType type() { return {BodyKind::proto, protobody::typeName(T::default_instance())}; }
    static bool encode(const T& value, Bytes& out) { return protobody::append(value, out); }
    static std::optional<T> decode(ByteView bytes) {
        std::optional<T> value;
        decodeInto(bytes, value);
        return value;
    }
    // Parses in place, which spares a message a move; `out` is left empty when the bytes are no such message.
    static void decodeInto(ByteView bytes, std::optional<T>& out) {
        if (!protobody::parse(bytes, out.emplace())) out.reset();
    }
};

}  // namespace ondavel
