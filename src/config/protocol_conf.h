#pragma once

#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// Texts that ship with the client, found by their key: the user agreement is the row "protocol".
struct ProtocolConf {
    static constexpr std::string_view TABLE = "protocol_conf";
    static constexpr std::string_view PROTOCOL = "protocol";

    // The `key` column.
    std::string id;
    // Rich text.
    std::string content;

    static ProtocolConf parse(const RowReader& row);
};

}  // namespace ondavel
