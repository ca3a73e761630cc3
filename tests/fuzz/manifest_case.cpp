/*
 * Puts one input through three independent rounds: as a version manifest, as a patch bundle's
 * description, and as raw bytes for signatures and base64. A text that a parser refuses ends its
 * round quietly, since only accepted input has promises to keep. A failed check prints its promise
 * and aborts, so the fuzzer meets a crash and keeps the input. Between inputs only a signing key
 * pair is kept.
 */
#include "fuzz/manifest_case.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/base64.h"
#include "engine/core/crypto.h"
#include "engine/core/ed25519_keys.h"
#include "engine/io/file_system.h"
#include "lib/update/patch_config.h"
#include "lib/update/version_manifest.h"

namespace ondavel::test {
namespace {

void check(bool condition, const char* promise) {
    if (condition) return;
    std::fprintf(stderr, "manifest case: %s\n", promise);
    std::abort();
}

// The backslash is refused on its own because some platforms take it as a folder separator:
// "a\..\..\b" has no forward slash, yet would climb out there.
bool inside(const std::string& path) {
    return FileSystem::isRelativeName(path) && path.find('\\') == std::string::npos;
}

// What adds up must not run past the largest size.
bool addsUp(std::int64_t& total, std::int64_t more) {
    // The builtin returns true on overflow and leaves the wrapped sum in `total`, so the total
    // means nothing after a false. The largest int64 plus 1 gives false.
    return !__builtin_add_overflow(total, more, &total);
}

void checkManifest(std::string_view text) {
    auto manifest = VersionManifest::parse(text, "the fuzzed manifest");
    if (!manifest) return;
    std::int64_t total = 0;
    for (const auto& [key, info] : manifest->assets) {
        check(inside(key), "every asset key stays in the storage folder");
        check(!info.savePath || inside(*info.savePath), "every save path stays in the storage folder");
        // Checked besides the key and the save path, because this is the result of choosing
        // between them.
        check(inside(VersionManifest::pathOf(key, info)), "where an asset lives is in the storage folder");
        check(info.size >= 0, "no asset has a negative size");
        check(!info.downloaded || *info.downloaded >= 0, "no asset has a negative count of bytes fetched");
        // The sign check above comes first, so the running total can only grow and a failure here
        // means overflow at the top.
        check(addsUp(total, info.size), "the asset sizes add up");
    }
    for (const auto& path : manifest->searchPaths) check(inside(path), "every search path stays in the folder");
    for (const auto& name : manifest->codePackages) check(inside(name), "every archive stays in the folder");

    // The storage folder keeps a manifest as its text: reading that must give it back.
    const std::string saved = manifest->toJson();
    auto again = VersionManifest::parse(saved, "the saved manifest");
    check(again.has_value(), "a saved manifest reads back");
    // Texts are compared, not fields: `saved` is already in the writer's own form, so the spacing
    // of the input plays no part.
    check(again->toJson() == saved, "a saved manifest reads back as it was");
}

void checkPatchConfig(std::string_view text) {
    auto entries = parsePatchConfig(text, "the fuzzed bundle description");
    if (!entries) return;
    std::int64_t total = 0;
    for (const auto& entry : *entries) {
        check(inside(entry.path), "every bundled file stays in the storage folder");
        check(entry.length >= 0, "no bundled file has a negative length");
        check(addsUp(total, entry.length), "the bundled lengths add up");
    }
}

// Cuts a key (its length from the first byte, so that malformed keys come too), a signature and the message.
void checkSignatures(ByteView bytes) {
    const std::string_view all = bytes.text();
    check(!verifyEd25519(ByteView(""), ByteView(all), ByteView("")), "nothing verifies under no key");
    if (!all.empty()) {
        // Gives 0 to 79 bytes, which spans a raw 32-byte key and its 44 base64 characters. In a
        // 100-byte input starting with 32, the key is bytes 1 to 32, the signature 33 to 96 and
        // the message the last 3. The cast keeps bytes above 127 from turning negative where char
        // is signed.
        const std::size_t keyLength = std::min<std::size_t>(static_cast<uint8_t>(all[0]) % 80, all.size() - 1);
        const std::string_view key = all.substr(1, keyLength);
        const std::string_view rest = all.substr(1 + keyLength);
        const std::string_view signature = rest.substr(0, std::min<std::size_t>(64, rest.size()));
        const std::string_view message = rest.substr(signature.size());
        // Either answer is fine for bytes cut at random, so the result is dropped.
        verifyEd25519(ByteView(key), ByteView(message), ByteView(signature));
        // The reply header brings the signature as base64.
        if (auto decoded = base64Decode(signature)) verifyEd25519(ByteView(key), ByteView(message), ByteView(*decoded));
    }

    static const Ed25519Keys keys = Ed25519Keys::generate();
    Bytes signature = keys.sign(bytes);
    check(verifyEd25519(ByteView(keys.publicKey), bytes, ByteView(signature)), "a true signature verifies");
    check(verifyEd25519(ByteView(base64Encode(ByteView(keys.publicKey))), bytes, ByteView(signature)),
          "a true signature verifies under the key's base64 text");
    // Flips one bit in the middle; in a 64-byte signature that is byte 32, where the scalar half
    // begins.
    signature[signature.size() / 2] ^= 1;
    check(!verifyEd25519(ByteView(keys.publicKey), bytes, ByteView(signature)), "a changed signature fails");

    auto decoded = base64Decode(all);
    if (decoded) check(base64Decode(base64Encode(ByteView(*decoded))) == decoded, "base64 reads back");
    // Holds for empty input too: it must decode to empty bytes, not to a refusal.
    check(base64Decode(base64Encode(bytes)) == Bytes(all.begin(), all.end()), "any bytes read back from base64");
}

}  // namespace

void runManifestCase(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkManifest(text);
    checkPatchConfig(text);
    checkSignatures(ByteView(text));
}

}  // namespace ondavel::test
