/*
 * Checks hashing, Ed25519 verification and random bytes. Digests are compared with published
 * values, while signatures come from a helper that generates a fresh key pair through OpenSSL, so
 * each verification test signs a message first and then varies the key, message or signature.
 */
#include "engine/core/crypto.h"

#include <memory>

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "engine/core/base64.h"
#include "support/captured_log.h"

namespace ondavel {
namespace {

TEST(Md5Hex, MatchesKnownDigests) {
    struct Case {
        const char* input;
        const char* digest;
    };
    for (auto [input, digest] :
         {Case{"", "d41d8cd98f00b204e9800998ecf8427e"}, Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
          Case{"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"}})
        EXPECT_EQ(md5Hex(input), digest) << input;
    Bytes binary{0x00, 0xff, 0x00};
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    EXPECT_EQ(md5Hex(binary), md5Hex(std::string("\0\xff\0", 3)));
}

TEST(Sha256Hex, MatchesKnownDigests) {
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// A key pair made by OpenSSL itself, so that the signatures checked are real ones.
class Signer {
public:
    Signer() {
        // Passed in as the room available and overwritten with the length written, so the buffer
        // must already have its 32 bytes. Both members are initialised before this body runs.
        std::size_t size = publicKey.size();
        EVP_PKEY_get_raw_public_key(_key.get(), publicKey.data(), &size);
    }
    Bytes sign(ByteView message) const {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        // No digest is named because Ed25519 does its own hashing; OpenSSL refuses one here.
        EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, _key.get());
        Bytes signature(64);
        std::size_t size = signature.size();
        EVP_DigestSign(context.get(), signature.data(), &size, message.data(), message.size());
        return signature;
    }

    Bytes publicKey = Bytes(32);

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> _key{EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                                             EVP_PKEY_free};
};

TEST(VerifyEd25519, AcceptsOnlyTheSignedMessageUnderItsKey) {
    Signer signer;
    const std::string message = "manifest 1.2.3";
    Bytes signature = signer.sign(message);
    EXPECT_TRUE(verifyEd25519(signer.publicKey, message, signature));
    // The key is accepted as raw bytes or as base64 text.
    EXPECT_TRUE(verifyEd25519(base64Encode(signer.publicKey), message, signature));

    EXPECT_FALSE(verifyEd25519(signer.publicKey, "manifest 1.2.4", signature));
    Bytes flipped = signature;
    // A single changed bit must be enough to fail.
    flipped[10] ^= 1;
    EXPECT_FALSE(verifyEd25519(signer.publicKey, message, flipped));
    EXPECT_FALSE(verifyEd25519(Signer().publicKey, message, signature));
    // A signature cut to 63 bytes must be refused rather than read past its end.
    EXPECT_FALSE(verifyEd25519(signer.publicKey, message, Bytes(signature.begin(), signature.end() - 1)));
    EXPECT_FALSE(verifyEd25519(signer.publicKey, message, ByteView()));
}

TEST(VerifyEd25519, AMalformedKeyWarnsAndVerifiesNothing) {
    Signer signer;
    Bytes signature = signer.sign("x");
    // An empty key, text that doesn't decode, and a key that decodes properly but is one byte
    // short.
    for (std::string key : {std::string(), std::string("not base64!"), base64Encode(Bytes(31))}) {
        test::CapturedLog log;
        EXPECT_FALSE(verifyEd25519(key, "x", signature));
        EXPECT_EQ(log.warnings().size(), 1U) << key;
    }
}

TEST(SecureRandomBytes, GivesTheCountAskedForAndNeverRepeats) {
    EXPECT_TRUE(secureRandomBytes(0).empty());
    Bytes a = secureRandomBytes(32);
    Bytes b = secureRandomBytes(32);
    EXPECT_EQ(a.size(), 32U);
    // Two equal draws of 32 random bytes are too unlikely to make this test flaky.
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace ondavel
