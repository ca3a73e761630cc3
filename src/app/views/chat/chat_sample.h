#pragma once

#include "app/views/chat/chat_view_name.h"

namespace ondavel {

class GalleryStage;

// A room of three players for the gallery's quick chat, a few phrases received from them, and one from a player
// who has left; the phrase and received tabs as further pictures.
ChatViewParams chatSample(GalleryStage& stage);

}  // namespace ondavel
