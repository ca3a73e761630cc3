/*
 * Copies a chat preset from its table row; `content` is stored unread, whichever type the row has.
 */
#include "config/chat_config.h"

#include "config/row_reader.h"

namespace ondavel {

ChatConfig ChatConfig::parse(const RowReader& row) {
    return {
        .id = row.get<int>("id"),
        .type = row.get<int>("type"),
        .content = row.get<std::string>("content"),
        .sound = row.get<std::string>("sound"),
    };
}

}  // namespace ondavel
