/*
 * Walks a folder tree and reads each regular file whole, as raw bytes, so a match may span lines.
 */
#include "support/files_holding.h"

#include <fstream>
#include <iterator>

namespace ondavel::test {

std::vector<std::filesystem::path> filesHolding(const std::filesystem::path& folder, const std::string& part) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // An empty `part` is found in each file, even an empty one.
        if (bytes.find(part) != std::string::npos) found.push_back(entry.path());
    }
    return found;
}

}  // namespace ondavel::test
