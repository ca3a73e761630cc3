/*
 * Reads a treasure box row, splitting its `reward` pair into the least and most cards.
 */
#include "config/box_config.h"

#include "config/row_reader.h"
#include "engine/core/error.h"

namespace ondavel {

BoxConfig BoxConfig::parse(const RowReader& row) {
    const std::vector<int> reward = row.getList<int>("reward");
    // The size is tested before the elements are read. {5, 5} passes as a fixed amount; {9, 5}
    // fails, as does a list of one or three.
    require(reward.size() == 2 && reward[0] <= reward[1], row.where() + ": reward is a pair {least, most}");
    return {.id = row.get<int>("id"),
            .name = row.get<std::string>("name"),
            .desc = row.get<std::string>("desc"),
            .icon = row.get<std::string>("icon"),
            .cost = row.get<int64_t>("cost"),
            .rewardMin = reward[0],
            .rewardMax = reward[1],
            .rank = row.get<int>("rank")};
}

}  // namespace ondavel
