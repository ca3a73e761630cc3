#include "devserver/secrets.h"

#include <string_view>

#include "engine/core/crypto.h"

namespace ondavel {
namespace {

// No quote, backslash or blank, so that the key reads the same in JSON, a form and a shell.
constexpr std::string_view keyAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$%&*+-.:=?@^_~";

}  // namespace

std::string randomHex(std::size_t bytes) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    for (uint8_t byte : secureRandomBytes(bytes)) {
        text += hex[byte >> 4];
        text += hex[byte & 0xF];
    }
    return text;
}

std::string randomKey(std::size_t length) {
    std::string key;
    // Rejects the bytes past the last whole multiple of the alphabet, so that every character is equally likely.
    const std::size_t limit = 256 - 256 % keyAlphabet.size();
    while (key.size() < length)
        for (uint8_t byte : secureRandomBytes(length - key.size()))
            if (byte < limit) key += keyAlphabet[byte % keyAlphabet.size()];
    return key;
}

}  // namespace ondavel
