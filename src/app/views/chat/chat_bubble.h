#pragma once

#include <string_view>

#include "app/models/chat/chat_msg_info.h"

namespace ondavel {

class Node;
struct ChatConfig;

// The bubble that shows a quick-chat preset at a seat: the face, or the phrase as rich text, on the bubble frame.
// It plays the preset's sound, stands for a while, shrinks away and removes itself; it belongs to the seat node it
// is shown on and goes with it.
class ChatBubble {
public:
    // The bubble's node name at the seat, and its phrase's "txtChat".
    static constexpr std::string_view NAME = "chatBubble";
    static constexpr const char* FRAME = "chat/chat_box_bg.png";
    static constexpr float WIDTH = 198;
    static constexpr float PADDING = 50;
    static constexpr float FONT_SIZE = 18;
    static constexpr float TEXT_WIDTH = 120;
    static constexpr double STAND_SECONDS = 2;
    static constexpr double SHRINK_SECONDS = 0.35;

    // Shows `row` on `seat`, its tail at the seat's origin; `hangDown` turns it below the origin, for the seats at
    // the top of the screen. Returns the bubble.
    static Node& show(Node& seat, const ChatConfig& row, bool hangDown);
    // Shows the preset of `msg` when the chat table has it; nothing, with one warning, when it does not.
    static Node* show(Node& seat, const ChatMsgInfo& msg, bool hangDown);
};

}  // namespace ondavel
