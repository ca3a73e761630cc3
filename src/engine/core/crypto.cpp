/*
 * Wraps OpenSSL for hex digests, Ed25519 verification and random bytes. Bad input to a
 * verification yields false, while an OpenSSL that lacks a needed feature throws a ProgramError,
 * so callers can tell a rejected signature from a broken setup. The functions share no state.
 */
#include "engine/core/crypto.h"

#include <climits>
#include <memory>
#include <optional>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/core/base64.h"
#include "engine/core/error.h"
#include "engine/core/log.h"

namespace ondavel {
namespace {

constexpr std::size_t ed25519KeySize = 32;
constexpr std::size_t ed25519SignatureSize = 64;

struct FreeKey {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct FreeDigest {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// Length decides the form: 32 bytes are taken as the raw key, and anything else must be base64
// that decodes to 32. The two cannot be confused, as the base64 of 32 bytes has 44 characters.
std::optional<Bytes> rawKey(ByteView publicKey) {
    if (publicKey.size() == ed25519KeySize) return Bytes(publicKey.begin(), publicKey.end());
    auto decoded = base64Decode(publicKey.text());
    if (decoded && decoded->size() == ed25519KeySize) return decoded;
    return std::nullopt;
}

std::string hexDigest(ByteView bytes, const EVP_MD* type, const char* name) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, type, nullptr))
        throw ProgramError(fmt::format("this OpenSSL has no {}", name));
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    // The high half of each byte comes first: 0xAF gives "af", and 0x05 keeps its leading zero.
    for (unsigned int i = 0; i < size; ++i) {
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 0xF];
    }
    return text;
}

}  // namespace

std::string md5Hex(ByteView bytes) {
    return hexDigest(bytes, EVP_md5(), "MD5");
}

std::string sha256Hex(ByteView bytes) {
    return hexDigest(bytes, EVP_sha256(), "SHA-256");
}

bool verifyEd25519(ByteView publicKey, ByteView message, ByteView signature) {
    auto raw = rawKey(publicKey);
    if (!raw) {
        logWarning("an Ed25519 public key must be 32 bytes or their base64, not {} bytes", publicKey.size());
        return false;
    }
    // A signature of the wrong length is simply not valid, so unlike a malformed key it logs
    // nothing.
    if (signature.size() != ed25519SignatureSize) return false;
    std::unique_ptr<EVP_PKEY, FreeKey> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, raw->data(), raw->size()));
    if (!key) {
        logWarning("OpenSSL refuses this Ed25519 public key");
        return false;
    }
    std::unique_ptr<EVP_MD_CTX, FreeDigest> context(EVP_MD_CTX_new());
    if (!context) throw ProgramError("OpenSSL could not make a digest context");
    // Ed25519 hashes internally, so it takes no digest and verifies in one shot.
    if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        throw ProgramError("this OpenSSL has no Ed25519");
    // OpenSSL returns 1 only for a valid signature; other results, including negative ones for
    // errors, must not be read as true.
    return EVP_DigestVerify(context.get(), signature.data(), signature.size(), message.data(), message.size()) == 1;
}

Bytes secureRandomBytes(std::size_t count) {
    // RAND_bytes counts in int, so a larger count would not survive the cast below.
    require(count <= std::size_t{INT_MAX}, "secureRandomBytes takes at most INT_MAX bytes at once");
    Bytes bytes(count);
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
        throw ProgramError("the system has no secure random source");
    return bytes;
}

}  // namespace ondavel
