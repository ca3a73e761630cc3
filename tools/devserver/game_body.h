#pragma once

#include <optional>
#include <type_traits>

#include "engine/core/bytes.h"
#include "engine/core/error.h"
#include "lib/session/body_traits.h"

namespace ondavel {

// The server's side of a body's travel: it reads request bodies and writes reply and push bodies, in the client's
// encoding (BodyTraits).
template <class T>
struct GameBody {
    static void encode(const T& value, Bytes& out) {
        if constexpr (std::is_same_v<T, NoBody>) {
        } else if constexpr (std::is_integral_v<T>) {
            // The bytes behind an int64 are a request's alone.
            auto bits = static_cast<std::make_unsigned_t<T>>(value);
            for (std::size_t i = sizeof(T); i-- > 0;) out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
        } else {
            require(BodyTraits<T>::encode(value, out),
                    "a reply body cannot be encoded: " + BodyTraits<T>::type().protoName);
        }
    }

    // None when the bytes are not such a body; a protobuf request without bytes is an empty message.
    static std::optional<T> decode(ByteView bytes) {
        if constexpr (std::is_same_v<T, NoBody>) {
            return NoBody{};
        } else if constexpr (std::is_integral_v<T>) {
            return BodyTraits<T>::decode(bytes);
        } else {
            if (bytes.empty()) return T{};
            return BodyTraits<T>::decode(bytes);
        }
    }
};

}  // namespace ondavel
