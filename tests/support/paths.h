#pragma once

#include <filesystem>

namespace ondavel::test {

// The checkout's root folder, for fixtures kept beside the tests.
std::filesystem::path sourceDir();

// A fresh, empty folder for one test; removed when the process ends.
std::filesystem::path scratchDir();

}  // namespace ondavel::test
