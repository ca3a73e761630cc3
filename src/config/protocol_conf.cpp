/*
 * Reads a text row; its id comes from the column "key", not "id".
 */
#include "config/protocol_conf.h"

#include "config/row_reader.h"

namespace ondavel {

ProtocolConf ProtocolConf::parse(const RowReader& row) {
    return {.id = row.get<std::string>("key"), .content = row.get<std::string>("content")};
}

}  // namespace ondavel
