#include "engine/core/base64.h"

#include <algorithm>
#include <climits>

#include <openssl/evp.h>

namespace ondavel {
namespace {

constexpr std::size_t groupSize = 4;

}  // namespace

std::string base64Encode(ByteView bytes) {
    // OpenSSL counts in int, so long input goes in whole groups of this many bytes.
    constexpr std::size_t chunk = 3 << 20;
    std::string text((bytes.size() + 2) / 3 * groupSize + 1, '\0');
    std::size_t written = 0;
    for (std::size_t at = 0; at < bytes.size(); at += chunk) {
        auto size = static_cast<int>(std::min(chunk, bytes.size() - at));
        written += static_cast<std::size_t>(
            EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + written), bytes.data() + at, size));
    }
    text.resize(written);
    return text;
}

std::optional<Bytes> base64Decode(std::string_view text) {
    if (text.size() % groupSize != 0 || text.size() > INT_MAX) return std::nullopt;
    // OpenSSL's block decoder trims whitespace and takes '=' anywhere, so the padding is checked here: at most two,
    // and only at the end.
    std::size_t padding = 0;
    while (padding < text.size() && padding < 2 && text[text.size() - 1 - padding] == '=') ++padding;
    if (text.substr(0, text.size() - padding).find('=') != std::string_view::npos) return std::nullopt;
    for (char c : text)
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') return std::nullopt;
    if (text.empty()) return Bytes{};
    Bytes bytes(text.size() / groupSize * 3);
    int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (written < 0) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(written) - padding);
    return bytes;
}

}  // namespace ondavel
