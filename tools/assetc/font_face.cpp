/*
 * Copies one face out of a font collection held in memory and builds a font file from it. The
 * face's table directory is read and range-checked in full before anything is copied; the tables
 * then follow a new header whose records are filled in as each table gets its place. The
 * adjustment in 'head' is zeroed during the copy and set last, because it depends on each byte of
 * the finished file.
 */
#include "assetc/font_face.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <fmt/format.h>

#include "assetc/files.h"
#include "assetc/source_error.h"

namespace ondavel::assetc {
namespace {

constexpr size_t kTableRecordSize = 16;
constexpr size_t kOffsetTableSize = 12;
constexpr uint32_t kChecksumMagic = 0xB1B0AFBA;
constexpr size_t kHeadAdjustmentOffset = 8;

// Reads big-endian numbers, checking the range before each read. It holds references, so the path
// and the bytes must outlive it.
struct Reader {
    const std::filesystem::path& file;
    const std::string& bytes;

    uint32_t u32(size_t at) const {
        need(at, 4);
        // Going through uint8_t matters where char is signed: 0xFF would otherwise widen to
        // 0xFFFFFFFF and spoil the other bytes.
        auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])); };
        return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
    }
    uint16_t u16(size_t at) const {
        need(at, 2);
        return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) << 8 | static_cast<uint8_t>(bytes[at + 1]));
    }
    void need(size_t at, size_t length) const {
        // Subtracting after the first test cannot wrap, while `at + length` could.
        if (at > bytes.size() || length > bytes.size() - at) throw SourceError(file, 0, "is not a whole font file");
    }
};

void putU32(std::vector<uint8_t>& out, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// Adds up big-endian 32-bit words modulo 2^32. A short last word is filled with zeros: 5 bytes
// make two words, the second being the fifth byte and three zeros.
uint32_t checksum(const std::vector<uint8_t>& bytes, size_t at, size_t length) {
    uint32_t sum = 0;
    for (size_t i = 0; i < length; i += 4) {
        uint32_t word = 0;
        for (size_t j = 0; j < 4; ++j) word = word << 8 | (at + i + j < at + length ? bytes[at + i + j] : 0U);
        sum += word;
    }
    return sum;
}

}  // namespace

std::vector<uint8_t> extractFace(const std::filesystem::path& collection, unsigned index) {
    std::string bytes = readText(collection);
    Reader in{collection, bytes};
    size_t directory = 0;
    if (bytes.compare(0, 4, "ttcf") == 0) {
        uint32_t faces = in.u32(8);
        if (index >= faces) throw SourceError(collection, 0, fmt::format("has {} faces, not face {}", faces, index));
        // The offsets start at byte 12, four bytes a face, so that of face 2 is at byte 20.
        directory = in.u32(12 + 4 * static_cast<size_t>(index));
    } else if (index != 0) {
        throw SourceError(collection, 0, "is a single font, not a collection");
    }

    uint16_t tables = in.u16(directory + 4);
    struct Table {
        uint32_t tag, sum, offset, length;
    };
    std::vector<Table> records;
    for (size_t i = 0; i < tables; ++i) {
        size_t at = directory + kOffsetTableSize + i * kTableRecordSize;
        Table table{in.u32(at), in.u32(at + 4), in.u32(at + 8), in.u32(at + 12)};
        // Table offsets count from the start of the whole file, even in a collection, so
        // `directory` is not added. This check is what allows the unchecked copy below.
        in.need(table.offset, table.length);
        records.push_back(table);
    }
    std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.tag < b.tag; });

    size_t headerSize = kOffsetTableSize + tables * kTableRecordSize;
    std::vector<uint8_t> out(headerSize);
    // The search fields in these 12 bytes depend on the number of tables alone, which stays the
    // same.
    std::memcpy(out.data(), bytes.data() + directory, kOffsetTableSize);
    size_t head = SIZE_MAX;
    for (size_t i = 0; i < records.size(); ++i) {
        auto& table = records[i];
        size_t offset = out.size();
        out.insert(out.end(), bytes.begin() + table.offset, bytes.begin() + table.offset + table.length);
        // Keeps the next table aligned; a 10-byte table takes 12 bytes here, but its record still
        // says 10.
        out.resize((out.size() + 3) & ~size_t{3});
        if (table.tag == 0x68656164) {  // 'head'
            head = offset;
            // The sum over the file is defined with this field at zero. The table's own checksum
            // is too, so the source's value can be kept.
            putU32(out, head + kHeadAdjustmentOffset, 0);
        }
        size_t record = kOffsetTableSize + i * kTableRecordSize;
        putU32(out, record, table.tag);
        putU32(out, record + 4, table.sum);
        putU32(out, record + 8, static_cast<uint32_t>(offset));
        putU32(out, record + 12, table.length);
    }
    // Has to come after the last change to `out`. Since the field was zero, adding this value
    // brings the sum of the whole file to kChecksumMagic.
    if (head != SIZE_MAX) putU32(out, head + kHeadAdjustmentOffset, kChecksumMagic - checksum(out, 0, out.size()));
    return out;
}

}  // namespace ondavel::assetc
