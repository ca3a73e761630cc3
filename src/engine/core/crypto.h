#pragma once

#include <cstddef>
#include <string>

#include "engine/core/bytes.h"

namespace ondavel {

// The MD5 digest of `bytes` in lowercase hex: 32 characters.
std::string md5Hex(ByteView bytes);
// The SHA-256 digest of `bytes` in lowercase hex: 64 characters.
std::string sha256Hex(ByteView bytes);

// True when `signature` (64 raw bytes) is a valid Ed25519 signature of `message` under `publicKey`, given either as
// its 32 raw bytes or as their base64 text. A malformed key logs one warning and verifies nothing.
bool verifyEd25519(ByteView publicKey, ByteView message, ByteView signature);

// `count` bytes from the system's cryptographically secure source.
Bytes secureRandomBytes(std::size_t count);

}  // namespace ondavel
