#pragma once

#include <filesystem>

namespace ondavel {

// The folder that holds the running program, without a trailing separator; empty where the system does not tell.
std::filesystem::path programFolder();

}  // namespace ondavel
