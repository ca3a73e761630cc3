/*
 * Signs a short text with one freshly generated key pair and checks the signature against that
 * pair's public half, a changed text and a second pair.
 */
#include "engine/core/ed25519_keys.h"

#include <gtest/gtest.h>

#include "engine/core/crypto.h"

namespace ondavel {
namespace {

TEST(Ed25519Keys, SignsWhatItsPublicHalfVerifiesAndNoOtherKeyDoes) {
    const auto keys = Ed25519Keys::generate();
    const auto other = Ed25519Keys::generate();
    ASSERT_EQ(keys.publicKey.size(), 32u);
    EXPECT_NE(keys.publicKey, other.publicKey);
    const auto signature = keys.sign("a manifest");
    EXPECT_EQ(signature.size(), 64u);
    EXPECT_TRUE(verifyEd25519(keys.publicKey, "a manifest", signature));
    // One trailing space is enough to break the match.
    EXPECT_FALSE(verifyEd25519(keys.publicKey, "a manifest ", signature));
    EXPECT_FALSE(verifyEd25519(other.publicKey, "a manifest", signature));
}

}  // namespace
}  // namespace ondavel
