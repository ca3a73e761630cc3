#pragma once

#include <string>

// The player portraits, numbered 1 to AVATAR_NUM of the settings.
namespace ondavel::avatarFrame {

// The portrait's frame in the UI atlas: "avatars/avatar_3.png".
std::string name(int avatar);
// The next portrait `by` steps on, wrapping round at both ends.
int step(int avatar, int by);
// `avatar` when there is such a portrait; otherwise the first, with one warning (the number came from the server).
int known(int avatar);

}  // namespace ondavel::avatarFrame
