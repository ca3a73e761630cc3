/*
 * Reads entries of a zip archive through libzip, on one read-only handle kept from open until the
 * destructor. contains and read share that handle, so each holds _mutex for as long as it uses it,
 * which lets several threads call them.
 */
#include "engine/io/zip_archive.h"

#include <string>

#include <zip.h>

#include "engine/core/log.h"

namespace ondavel {
namespace {

constexpr std::size_t readChunk = 64 * 1024;

}  // namespace

std::unique_ptr<ZipArchive> ZipArchive::open(const std::filesystem::path& file) {
    int code = 0;
    zip_t* handle = zip_open(file.c_str(), ZIP_RDONLY, &code);
    if (!handle) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        logWarning("cannot open the archive {}: {}", file.string(), zip_error_strerror(&error));
        zip_error_fini(&error);
        return nullptr;
    }
    return std::unique_ptr<ZipArchive>(new ZipArchive(file, handle));
}

ZipArchive::ZipArchive(std::filesystem::path file, zip* handle) : _file(std::move(file)), _handle(handle) {}

ZipArchive::~ZipArchive() {
    // Lets go of the handle without writing anything back, unlike zip_close.
    zip_discard(_handle);
}

bool ZipArchive::contains(std::string_view name) const {
    // libzip wants a NUL-terminated name, which a string_view does not promise.
    std::string entry(name);
    std::lock_guard lock(_mutex);
    return zip_name_locate(_handle, entry.c_str(), 0) >= 0;
}

std::optional<Bytes> ZipArchive::read(std::string_view name) const {
    std::string entry(name);
    std::lock_guard lock(_mutex);
    zip_int64_t index = zip_name_locate(_handle, entry.c_str(), 0);
    if (index < 0) return std::nullopt;
    zip_file_t* in = zip_fopen_index(_handle, static_cast<zip_uint64_t>(index), 0);
    if (!in) {
        logWarning("cannot read {} in {}: {}", entry, _file.string(), zip_strerror(_handle));
        return std::nullopt;
    }
    // The size in the directory is not trusted: the bytes are read until the entry ends, and libzip checks them
    // against their checksum on the way.
    Bytes bytes;
    zip_int64_t got = 0;
    do {
        std::size_t at = bytes.size();
        // Grows by a chunk, then is cut to what arrived. With full reads, an entry of 100000 bytes
        // gives 65536, then 34464, then 0, which ends the loop.
        bytes.resize(at + readChunk);
        got = zip_fread(in, bytes.data() + at, readChunk);
        bytes.resize(at + static_cast<std::size_t>(std::max<zip_int64_t>(got, 0)));
    } while (got > 0);
    if (got < 0) {
        // The message belongs to `in`, so it is used before zip_fclose.
        logWarning("{} in {} is damaged: {}", entry, _file.string(), zip_file_strerror(in));
        zip_fclose(in);
        return std::nullopt;
    }
    zip_fclose(in);
    return bytes;
}

}  // namespace ondavel
