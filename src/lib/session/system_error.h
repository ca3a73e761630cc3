#pragma once

#include <cstdint>

namespace ondavel {

// A reply's error code: a general code below, a common game code, or a feature's code (module number in the high
// byte).
using ErrorCode = uint16_t;

// The general reply codes. The client produces timeout, serialize and network itself.
namespace SystemError {
inline constexpr ErrorCode success = 0x0000;
inline constexpr ErrorCode forward = 0x0001;
inline constexpr ErrorCode unknown = 0x0002;
inline constexpr ErrorCode timeout = 0x0003;
inline constexpr ErrorCode serialize = 0x0004;
inline constexpr ErrorCode argument = 0x0005;
inline constexpr ErrorCode notImplement = 0x0006;
inline constexpr ErrorCode illegalOperation = 0x0007;
inline constexpr ErrorCode db = 0x0008;
inline constexpr ErrorCode messageTooLong = 0x0009;
inline constexpr ErrorCode protoNotExisits = 0x000a;
inline constexpr ErrorCode notLogin = 0x000b;
inline constexpr ErrorCode serviceIsStoped = 0x000c;
inline constexpr ErrorCode busy = 0x000d;
inline constexpr ErrorCode logined = 0x000e;
inline constexpr ErrorCode network = 0x000f;
inline constexpr ErrorCode ServerMaintenance = 0x0010;
inline constexpr ErrorCode config = 0x0011;
inline constexpr ErrorCode roleIsSeal = 0x0012;
}  // namespace SystemError

}  // namespace ondavel
