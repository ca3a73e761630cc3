#pragma once

#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// A quick-chat preset (the `chat` table): a face or a phrase, with the sound it plays where it shows.
struct ChatConfig {
    static constexpr std::string_view TABLE = "chat";
    static constexpr int FACE = 1;
    static constexpr int PHRASE = 2;

    int id = 0;
    // FACE; any other value is a phrase.
    int type = PHRASE;
    // A face's frame name without ".png", or a phrase's rich text.
    std::string content;
    // A sound effect's name.
    std::string sound;

    bool isFace() const { return type == FACE; }

    static ChatConfig parse(const RowReader& row);
};

}  // namespace ondavel
