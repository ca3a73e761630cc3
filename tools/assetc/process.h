#pragma once

#include <string>
#include <vector>

namespace ondavel::assetc {

// Runs a program with these arguments (no shell between, so nothing in them is interpreted) and waits for it.
// Says whether it exited with 0, and what it wrote to its standard error.
struct RunResult {
    bool ok = false;
    std::string errors;
};
RunResult runProgram(const std::vector<std::string>& argv);

}  // namespace ondavel::assetc
