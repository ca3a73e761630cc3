#include "assetc/font_face.h"

#include <gtest/gtest.h>

#include "support/paths.h"
#include "tools/fixtures.h"

namespace ondavel::assetc {
namespace {

uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | b[at + 3];
}

// A collection of two faces sharing one table, each with a `head` table.
std::string twoFaceCollection() {
    std::string out;
    auto put32 = [&](uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) out += static_cast<char>(v >> s);
    };
    auto put16 = [&](uint16_t v) {
        out += static_cast<char>(v >> 8);
        out += static_cast<char>(v);
    };
    out = "ttcf";
    put32(0x00010000);
    put32(2);
    put32(20);  // face 0's directory
    put32(64);  // face 1's directory
    for (uint32_t head : {100U, 156U}) {
        put32(0x4F54544F);  // 'OTTO'
        put16(2);
        put16(0), put16(0), put16(0);
        put32(0x43464620), put32(0), put32(212), put32(8);    // 'CFF ' shared
        put32(0x68656164), put32(0), put32(head), put32(54);  // 'head'
    }
    out.resize(212, '\0');
    out += "SHAREDOK";
    out[100 + 20] = 'A';  // something to tell the two head tables apart
    out[156 + 20] = 'B';
    return out;
}

}  // namespace

TEST(FontFace, TakesOneFaceOutOfACollection) {
    auto file = test::writeFixture(ondavel::test::scratchDir(), "two.ttc", twoFaceCollection());
    auto face = extractFace(file, 1);
    EXPECT_EQ(u32(face, 0), 0x4F54544FU);
    ASSERT_EQ(face[4] << 8 | face[5], 2);
    // Tables sorted by tag, each copied whole to its new offset.
    EXPECT_EQ(u32(face, 12), 0x43464620U);
    size_t cff = u32(face, 20), head = u32(face, 36);
    EXPECT_EQ(std::string(face.begin() + static_cast<ptrdiff_t>(cff), face.begin() + static_cast<ptrdiff_t>(cff) + 8),
              "SHAREDOK");
    EXPECT_EQ(face[head + 20], 'B');
    // The whole file sums to the format's magic once the adjustment is in.
    uint32_t sum = 0;
    for (size_t i = 0; i < face.size(); i += 4) sum += u32(face, i);
    EXPECT_EQ(face.size() % 4, 0U);
    EXPECT_EQ(sum, 0xB1B0AFBAU);
    EXPECT_NE(test::sourceError([&] { extractFace(file, 2); }).find("has 2 faces, not face 2"), std::string::npos);
}

TEST(FontFace, RefusesATruncatedFile) {
    std::string collection = twoFaceCollection();
    collection.resize(180);
    auto file = test::writeFixture(ondavel::test::scratchDir(), "short.ttc", collection);
    EXPECT_NE(test::sourceError([&] { extractFace(file, 0); }).find("is not a whole font file"), std::string::npos);
}

}  // namespace ondavel::assetc
