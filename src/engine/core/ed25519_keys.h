#pragma once

#include "engine/core/bytes.h"

namespace ondavel {

// An Ed25519 key pair, for the signers of the local server and the tests; the client only verifies (crypto.h).
struct Ed25519Keys {
    // 32 raw bytes each.
    Bytes publicKey;
    Bytes privateKey;

    // A fresh pair from the system's secure source.
    static Ed25519Keys generate();
    // The 64-byte signature of `message`.
    Bytes sign(ByteView message) const;
};

}  // namespace ondavel
