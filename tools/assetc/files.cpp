#include "assetc/files.h"

#include <fstream>
#include <iterator>
#include <set>

#include <unistd.h>

#include "assetc/source_error.h"

namespace ondavel::assetc {
namespace fs = std::filesystem;

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SourceError(file, 0, "cannot be read");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& file, std::span<const uint8_t> bytes) {
    std::error_code ignored;
    // If the size cannot be read, file_size gives the largest uintmax_t, which matches no span, so
    // the file is written.
    if (fs::exists(file, ignored) && fs::file_size(file, ignored) == bytes.size()) {
        std::string old = readText(file);
        if (std::equal(old.begin(), old.end(), bytes.begin(), bytes.end(),
                       [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; }))
            return;
    }
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The process id keeps parallel writers of neighbouring files apart.
    fs::path temporary = file;
    temporary += ".tmp" + std::to_string(::getpid());
    {
        // A failed open needs no test of its own: the stream stays failed, and the flush below
        // reports it. The block closes the file before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) throw SourceError(file, 0, "cannot be written");
    }
    fs::rename(temporary, file);
}

void writeFile(const fs::path& file, std::string_view text) {
    writeFile(file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void writeDepfile(const fs::path& depfile, const fs::path& target, const std::vector<fs::path>& sources) {
    auto escape = [](const fs::path& path) {
        std::string out;
        // Makes "a/../b.png" and "b.png" one string, so the set below can drop the duplicate.
        for (char c : fs::absolute(path).lexically_normal().string()) {
            if (c == ' ' || c == '#') out += '\\';
            if (c == '$') out += '$';
            out += c;
        }
        return out;
    };
    // Sorted, so the order of `sources` does not change the text.
    std::set<std::string> unique;
    for (const auto& source : sources) unique.insert(escape(source));
    std::string text = escape(target) + ":";
    for (const auto& source : unique) text += " \\\n  " + source;
    text += "\n";
    writeFile(depfile, text);
}

void touchStamp(const fs::path& stamp) {
    if (stamp.has_parent_path()) fs::create_directories(stamp.parent_path());
    std::ofstream out(stamp, std::ios::trunc);
    if (!out) throw SourceError(stamp, 0, "cannot be written");
}

}  // namespace ondavel::assetc
