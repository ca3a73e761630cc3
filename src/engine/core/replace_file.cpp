/*
 * Writes the contents to a uniquely named sibling file, sets its mode, flushes and closes it, and
 * only then renames it over the target. A failure at any step removes the sibling, logs the reason
 * and leaves the old file in place.
 */
#include "engine/core/replace_file.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace ondavel {
namespace {

constexpr mode_t sharedMode = 0644;

// A write may take fewer bytes than asked, so this advances and repeats until none are left; an
// interrupted call is retried.
bool writeAll(int fd, ByteView contents) {
    const std::uint8_t* at = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        ssize_t written = ::write(fd, at, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        at += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

bool replaceFile(const std::filesystem::path& path, ByteView contents, FileAccess access) {
    std::string temporary = path.string() + ".XXXXXX";
    // mkstemp makes the file for its owner alone, so a key is never readable by others, not even briefly.
    int fd = ::mkstemp(temporary.data());
    // Takes the error by value because unlink may change errno before the message is built.
    auto fail = [&](int error, bool made) {
        if (made) ::unlink(temporary.c_str());
        logWarning("cannot write {}: {}", path.string(), std::strerror(error));
        return false;
    };
    if (fd < 0) return fail(errno, false);
    if (!writeAll(fd, contents) || (access == FileAccess::shared && ::fchmod(fd, sharedMode) != 0) ||
        ::fsync(fd) != 0) {
        // Saved before close, which may overwrite errno.
        int error = errno;
        ::close(fd);
        return fail(error, true);
    }
    if (::close(fd) != 0) return fail(errno, true);
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail(errno, true);
    return true;
}

}  // namespace ondavel
