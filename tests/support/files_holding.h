#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ondavel::test {

// Every file below `folder`, at any depth, whose bytes contain `part`.
std::vector<std::filesystem::path> filesHolding(const std::filesystem::path& folder, const std::string& part);

}  // namespace ondavel::test
