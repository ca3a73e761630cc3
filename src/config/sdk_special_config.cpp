/*
 * Copies five required int columns; the first one that is absent or of another kind stops the load
 * with an error.
 */
#include "config/sdk_special_config.h"

#include "config/row_reader.h"

namespace ondavel {

SdkSpecialConfig SdkSpecialConfig::parse(const RowReader& row) {
    return {.id = row.get<int>("id"),
            .cpId = row.get<int>("cpId"),
            .pId = row.get<int>("pId"),
            .channelId = row.get<int>("channelId"),
            .gameId = row.get<int>("gameId")};
}

}  // namespace ondavel
