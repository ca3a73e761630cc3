#pragma once

#include <filesystem>

namespace ondavel {

class Roles;

// Writes every role's id, account, nickname and gold to `file` as JSON, for tests that hold what clients showed
// against the server's own books; false, with a line in the log, when the file cannot be written.
bool writeRoleReport(const Roles& roles, const std::filesystem::path& file);

}  // namespace ondavel
