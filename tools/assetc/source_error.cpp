/*
 * Formats a fault's text once and keeps its path and line beside it.
 */
#include "assetc/source_error.h"

#include <fmt/format.h>

namespace ondavel::assetc {
namespace {

std::string describe(const std::filesystem::path& file, int line, const std::string& message) {
    if (line > 0) return fmt::format("{}:{}: {}", file.string(), line, message);
    return fmt::format("{}: {}", file.string(), message);
}

}  // namespace

// The base is built before the members, so describe() reads `file` before it is moved from.
SourceError::SourceError(std::filesystem::path file, int line, const std::string& message)
    : std::runtime_error(describe(file, line, message)), _file(std::move(file)), _line(line) {}

}  // namespace ondavel::assetc
