/*
 * Reads a click sound rule; `sound` alone uses find, so a row without one yields an empty
 * optional.
 */
#include "config/click_sound_config.h"

#include "config/row_reader.h"

namespace ondavel {

ClickSoundConfig ClickSoundConfig::parse(const RowReader& row) {
    return {
        .view = row.get<std::string>("view"),
        .name = row.get<std::string>("name"),
        .sound = row.find<std::string>("sound"),
    };
}

}  // namespace ondavel
