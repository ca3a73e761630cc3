#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"

namespace ondavel::test {

struct FuzzSeed {
    std::string name;
    Bytes bytes;
};

// The seeds of the fuzz target `target`, the files of tests/fuzz/corpus/<target>/, by name; for the tests that
// replay them through the target's case.
std::vector<FuzzSeed> fuzzSeeds(std::string_view target);

}  // namespace ondavel::test
