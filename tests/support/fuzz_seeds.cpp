/*
 * Loads the regular files directly inside one target's corpus folder, without going into
 * subfolders.
 */
#include "support/fuzz_seeds.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/paths.h"

namespace ondavel::test {

std::vector<FuzzSeed> fuzzSeeds(std::string_view target) {
    std::vector<FuzzSeed> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(sourceDir() / "tests/fuzz/corpus" / target)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        seeds.push_back({entry.path().filename().string(), Bytes(std::istreambuf_iterator<char>(in), {})});
    }
    // Directory iteration has no specified order; sorting by name makes the seeds come out the
    // same on each machine.
    std::sort(seeds.begin(), seeds.end(), [](const FuzzSeed& a, const FuzzSeed& b) { return a.name < b.name; });
    return seeds;
}

}  // namespace ondavel::test
