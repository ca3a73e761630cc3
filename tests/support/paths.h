#pragma once

#include <filesystem>

namespace ondavel::test {

// The checkout's root folder, for fixtures kept beside the tests.
std::filesystem::path sourceDir();

// The resources that the build made from assets/ (build/<preset>/res).
std::filesystem::path resDir();

// The build's own folder, where tests leave what a person looks at (screenshots).
std::filesystem::path buildDir();

// A fresh, empty folder for one test; removed when the process ends.
std::filesystem::path scratchDir();

}  // namespace ondavel::test
