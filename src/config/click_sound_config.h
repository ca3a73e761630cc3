#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// Which click a window's widgets make (the `click_sound_config` table): the first row whose view is the widget's
// window and whose name begins the widget's name decides.
struct ClickSoundConfig {
    static constexpr std::string_view TABLE = "click_sound_config";

    // A view name.
    std::string view;
    // A prefix of widget names.
    std::string name;
    // A sound name without its extension; none silences those widgets.
    std::optional<std::string> sound;

    static ClickSoundConfig parse(const RowReader& row);
};

}  // namespace ondavel
