/*
 * Collects the interface folders, sorts them by path and returns the first line of the first
 * `address` file that passes a strict format check.
 */
#include "engine/core/mac_address.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace ondavel {
namespace {

// The loopback and unset interfaces report this.
constexpr std::string_view noAddress = "00:00:00:00:00:00";
// Six bytes in hex with colons between them.
constexpr std::size_t addressLength = 17;

bool wellFormed(std::string_view address) {
    if (address.size() != addressLength || address == noAddress) return false;
    for (std::size_t i = 0; i < address.size(); ++i) {
        const char c = address[i];
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        // Indexes 2, 5, 8, 11 and 14 must hold colons and the others lowercase hex, so
        // "3C:22:fb:0a:9e:41" is refused.
        if (i % 3 == 2 ? c != ':' : !hex) return false;
    }
    return true;
}

}  // namespace

std::string macAddress(const std::filesystem::path& interfaces) {
    std::error_code error;
    std::vector<std::filesystem::path> names;
    // A folder that cannot be opened sets `error` and yields no entries, so the result is empty.
    for (const auto& entry : std::filesystem::directory_iterator(interfaces, error)) names.push_back(entry.path());
    // Directory order is unspecified; sorting makes the choice repeatable.
    std::sort(names.begin(), names.end());
    for (const auto& folder : names) {
        std::ifstream in(folder / "address");
        std::string address;
        std::getline(in, address);
        if (wellFormed(address)) return address;
    }
    return {};
}

}  // namespace ondavel
