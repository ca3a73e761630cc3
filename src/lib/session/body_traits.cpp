/*
 * Wraps protobuf's MessageLite calls in plain functions, which lets the codec templates get by
 * with a forward declaration.
 */
#include "lib/session/body_traits.h"

#include <google/protobuf/message_lite.h>

namespace ondavel::protobody {

std::string typeName(const google::protobuf::MessageLite& message) {
    return message.GetTypeName();
}

bool append(const google::protobuf::MessageLite& message, Bytes& out) {
    // Encoded apart first, so a failed encoding leaves `out` untouched.
    std::string encoded;
    if (!message.SerializeToString(&encoded)) return false;
    out.insert(out.end(), encoded.begin(), encoded.end());
    return true;
}

bool parse(ByteView bytes, google::protobuf::MessageLite& message) {
    return message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace ondavel::protobody
