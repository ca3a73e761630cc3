#pragma once

#include <filesystem>

#include "engine/core/bytes.h"

namespace ondavel {

// Who may read a file: everyone (0644) or its owner alone (0600), as for keys.
enum class FileAccess { shared, ownerOnly };

// Replaces `path` with `contents` by writing a temporary file beside it, flushing it to disk and renaming it over
// the old one, so that a reader, or a crash, sees the old file or the new one and never a part. The folder must
// exist. False, with one warning, when it cannot.
bool replaceFile(const std::filesystem::path& path, ByteView contents, FileAccess access = FileAccess::shared);

}  // namespace ondavel
