#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace ondavel {

// Writes the client's settings to `target`: the keys of the packaged `packaged` settings, with both web API
// addresses at `webBase` ("http://127.0.0.1:PORT/") and the signing key `apiKey`. Replaced by write-then-rename
// and readable by its owner alone, since it holds the key. `extra` gives further text settings their values. A packaged
// file that is missing or not a JSON object, or a target that cannot be written, is a ProgramError that says what to
// fix.
void writeClientSettings(const std::filesystem::path& packaged, const std::filesystem::path& target,
                         const std::string& webBase, const std::string& apiKey,
                         const std::map<std::string, std::string>& extra = {});

}  // namespace ondavel
