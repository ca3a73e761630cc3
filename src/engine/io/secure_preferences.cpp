/*
 * Supplies Preferences with a codec that encrypts the JSON text on its way to disk, and decrypts
 * and authenticates it on the way back. The key comes from a file of its own through deviceKey,
 * before the base constructor loads the preferences, and both halves of the codec share it. seal
 * and open must agree on the layout, so a change to one needs the same change in the other.
 */
#include "engine/io/secure_preferences.h"

#include <array>
#include <fstream>
#include <memory>

#include <openssl/evp.h>

#include "engine/core/crypto.h"
#include "engine/core/error.h"
#include "engine/core/log.h"

namespace ondavel {
namespace {

constexpr std::size_t keySize = 32;
// The length OpenSSL assumes for GCM when none is set; seal and open rely on that and set none.
constexpr std::size_t nonceSize = 12;
constexpr std::size_t tagSize = 16;

using Key = std::array<std::uint8_t, keySize>;

struct FreeCipher {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, FreeCipher>;

Cipher newCipher() {
    Cipher context(EVP_CIPHER_CTX_new());
    if (!context) throw ProgramError("OpenSSL could not make a cipher context");
    return context;
}

// The file's layout: nonce, ciphertext, tag. A fresh random nonce per write keeps a key's nonces distinct.
Bytes seal(const Key& key, std::string_view text) {
    Bytes sealed = secureRandomBytes(nonceSize);
    // GCM ciphertext is as long as its text: 100 bytes of text make 128, with the nonce at 0, the
    // ciphertext at 12 and the tag at 112.
    sealed.resize(nonceSize + text.size() + tagSize);
    auto context = newCipher();
    int size = 0;
    bool ok =
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), sealed.data()) == 1 &&
        EVP_EncryptUpdate(context.get(), sealed.data() + nonceSize, &size,
                          reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size())) == 1 &&
        EVP_EncryptFinal_ex(context.get(), sealed.data() + nonceSize + size, &size) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, tagSize, sealed.data() + nonceSize + text.size()) == 1;
    if (!ok) throw ProgramError("this OpenSSL has no AES-256-GCM");
    return sealed;
}

std::optional<std::string> open(const Key& key, ByteView sealed) {
    // Keeps the subtraction below from wrapping around: 27 bytes are refused, 28 leave an empty
    // text.
    if (sealed.size() < nonceSize + tagSize) return std::nullopt;
    std::size_t textSize = sealed.size() - nonceSize - tagSize;
    std::string text(textSize, '\0');
    auto context = newCipher();
    // OpenSSL takes the expected tag through a non-const pointer, though it only reads it.
    Bytes tag(sealed.end() - tagSize, sealed.end());
    int size = 0;
    // The final call compares the tag, so the tag must be set before it. Until that call succeeds
    // the text is unverified, and on failure it is dropped.
    bool ok = EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), sealed.data()) == 1 &&
              EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(text.data()), &size,
                                sealed.data() + nonceSize, static_cast<int>(textSize)) == 1 &&
              EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) == 1 &&
              EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(text.data()) + size, &size) == 1;
    if (!ok) return std::nullopt;
    return text;
}

// This device's key, read from `path` or made and stored there; nullopt (with one warning) when it cannot be kept.
std::optional<Key> deviceKey(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        std::ifstream in(path, std::ios::binary);
        // One byte more than a key tells a longer file from a key.
        Key key;
        in.read(reinterpret_cast<char*>(key.data()), keySize);
        if (in.gcount() == static_cast<std::streamsize>(keySize) && in.get() == std::ifstream::traits_type::eof())
            return key;
        logWarning("the key {} is damaged: making a new one, so the preferences start afresh", path.string());
    }
    Bytes made = secureRandomBytes(keySize);
    // Stored before it is used: preferences sealed under a key that was not kept could not be
    // opened on the next run.
    if (!replaceFile(path, made, FileAccess::ownerOnly)) return std::nullopt;
    Key key;
    std::copy(made.begin(), made.end(), key.begin());
    return key;
}

}  // namespace

SecurePreferences::SecurePreferences(std::filesystem::path file)
    : Preferences(file, [&file] {
          // Runs once, while the base's arguments are made, because the base constructor may
          // decode at once. For "prefs.json" the key is in "prefs.json.key". The lambdas share
          // ownership of the key, since the codec outlives this call.
          auto key = std::make_shared<const std::optional<Key>>(deviceKey(file.string() + ".key"));
          return Codec{
              [key](std::string_view json) -> std::optional<Bytes> {
                  // Without a key, flush warns and returns false rather than writing plain text.
                  if (!*key) return std::nullopt;
                  return seal(**key, json);
              },
              [key](ByteView bytes) -> std::optional<std::string> {
                  if (!*key) return std::nullopt;
                  return open(**key, bytes);
              },
              FileAccess::ownerOnly,
          };
      }()) {}

}  // namespace ondavel
