#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The quick-chat window is built afresh each time and opens on the faces.
struct ChatViewParams {};

// Quick chat: the faces, the phrases and the phrases received since login.
inline constexpr ViewName<ChatViewParams> CHAT_VIEW{"CHAT_VIEW"};

}  // namespace ondavel
