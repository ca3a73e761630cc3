#pragma once

#include <filesystem>

namespace ondavel {

class FileSystem;

// The folder below the data folder that the client writes in; what the hot update downloads goes there too.
inline constexpr const char* STORAGE_FOLDER = "fish/";

// The client's writable folder: `dataDir` + STORAGE_FOLDER, or, without a data folder, the same below the XDG data
// folder ($XDG_DATA_HOME/ondavel, else ~/.local/share/ondavel). A ProgramError when there is neither.
std::filesystem::path storagePath(const std::filesystem::path& dataDir);

// Makes `storage` the writable folder and sets the search order, first match winning: the writable folder, its
// "res/", "res/ui/" and "pb/", then the package's "res/", "res/ui/" and "pb/", and last the package root itself. A file
// that the hot update placed in the writable folder so hides the shipped one of the same name.
void setSearchOrder(FileSystem& files, const std::filesystem::path& storage, const std::filesystem::path& packageRoot);

}  // namespace ondavel
