/*
 * Makes Ed25519 key pairs and signs with them through OpenSSL. Keys are held as raw bytes, and an
 * OpenSSL key object is built only for the length of a call, freed by its unique_ptr even when
 * something throws.
 */
#include "engine/core/ed25519_keys.h"

#include <memory>

#include <openssl/evp.h>

#include "engine/core/error.h"

namespace ondavel {
namespace {

struct FreeKey {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct FreeDigest {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using Key = std::unique_ptr<EVP_PKEY, FreeKey>;

// `get` is called twice: with a null buffer it reports the size, then it fills a buffer of that
// size. Serves both the public and the private getter, which have the same signature.
Bytes rawPart(EVP_PKEY* key, int (*get)(const EVP_PKEY*, unsigned char*, std::size_t*)) {
    std::size_t size = 0;
    if (get(key, nullptr, &size) != 1) throw ProgramError("OpenSSL cannot give an Ed25519 key's bytes");
    Bytes bytes(size);
    if (get(key, bytes.data(), &size) != 1) throw ProgramError("OpenSSL cannot give an Ed25519 key's bytes");
    bytes.resize(size);
    return bytes;
}

}  // namespace

Ed25519Keys Ed25519Keys::generate() {
    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    if (!key) throw ProgramError("this OpenSSL cannot make Ed25519 keys");
    return {.publicKey = rawPart(key.get(), EVP_PKEY_get_raw_public_key),
            .privateKey = rawPart(key.get(), EVP_PKEY_get_raw_private_key)};
}

// Uses `privateKey` alone; `publicKey` is not compared with it. Ed25519 is deterministic, so the
// same key and message give the same signature.
Bytes Ed25519Keys::sign(ByteView message) const {
    Key key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, privateKey.data(), privateKey.size()));
    if (!key) throw ProgramError("OpenSSL refuses this Ed25519 private key");
    std::unique_ptr<EVP_MD_CTX, FreeDigest> context(EVP_MD_CTX_new());
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        throw ProgramError("this OpenSSL has no Ed25519");
    std::size_t size = 0;
    // With a null buffer this only asks for the signature's size; the second call signs.
    if (EVP_DigestSign(context.get(), nullptr, &size, message.data(), message.size()) != 1)
        throw ProgramError("Ed25519 signing failed");
    Bytes signature(size);
    if (EVP_DigestSign(context.get(), signature.data(), &size, message.data(), message.size()) != 1)
        throw ProgramError("Ed25519 signing failed");
    signature.resize(size);
    return signature;
}

}  // namespace ondavel
