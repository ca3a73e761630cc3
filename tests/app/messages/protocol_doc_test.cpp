// The protocol document's catalogue table is the catalogue itself: every message with its id, direction and bodies.
// A change to the catalogue fails here until the table follows; running this test with ONDAVEL_WRITE_PROTOCOL=1
// writes the table into docs/protocol.md.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/messages/message_catalogue.h"
#include "lib/session/catalogue.h"
#include "support/paths.h"

namespace ondavel {
namespace {

// Each marker includes its newline, so the text between the two starts with the table's header row
// and ends with the newline of its last row, which is exactly the form catalogueTable() returns.
constexpr std::string_view kBegin = "<!-- catalogue: begin -->\n";
constexpr std::string_view kEnd = "<!-- catalogue: end -->\n";

// A body without a kind listed here falls through to "?", so it shows up in the table instead of
// leaving a blank cell.
std::string bodyText(const BodyType& body) {
    switch (body.kind) {
        case BodyKind::none: return "-";
        case BodyKind::int8: return "int8";
        case BodyKind::int16: return "int16";
        case BodyKind::int32: return "int32";
        case BodyKind::int64: return "int64";
        case BodyKind::proto: return fmt::format("`{}`", body.protoName);
    }
    return "?";
}

std::string catalogueTable() {
    std::string table = "| id | message | kind | request body | reply or push body | note |\n";
    table += "| --- | --- | --- | --- | --- | --- |\n";
    for (const auto& [id, message] : catalogue().protos()) {
        // For a push the request column is "-" whatever message.request holds; the body it carries
        // stands in message.response.
        const bool push = message.type == ProtoType::S2C;
        // Ids are padded to four hex digits, so 42 becomes 0x002a. The note stays empty when the
        // description merely repeats the name.
        table += fmt::format("| 0x{:04x} | `{}` | {} | {} | {} | {} |\n", id, message.fullname,
                             push ? "push" : "request", push ? "-" : bodyText(message.request),
                             bodyText(message.response), message.desc == message.name ? "" : message.desc);
    }
    return table;
}

TEST(ProtocolDocument, ListsEveryMessageOfTheCatalogue) {
    const auto path = test::sourceDir() / "docs" / "protocol.md";
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::stringstream read;
    read << in.rdbuf();
    std::string text = read.str();
    const size_t begin = text.find(kBegin);
    const size_t end = text.find(kEnd);
    ASSERT_NE(begin, std::string::npos) << "no catalogue section in " << path;
    ASSERT_NE(end, std::string::npos) << "no catalogue section in " << path;
    // With the begin marker first, and no way for the two to overlap, end - from below cannot wrap
    // around.
    ASSERT_LT(begin, end);
    const size_t from = begin + kBegin.size();
    const std::string expected = catalogueTable();
    // Only the exact value "1" writes. The text outside the markers is kept, and the test returns
    // without comparing anything.
    if (const char* write = std::getenv("ONDAVEL_WRITE_PROTOCOL"); write && std::string(write) == "1") {
        text.replace(from, end - from, expected);
        std::ofstream(path) << text;
        return;
    }
    EXPECT_EQ(text.substr(from, end - from), expected)
        << "docs/protocol.md's catalogue is out of date: run this test with ONDAVEL_WRITE_PROTOCOL=1";
}

}  // namespace
}  // namespace ondavel
