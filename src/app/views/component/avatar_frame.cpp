/*
 * Names portraits and keeps their numbers within the configured count.
 */
#include "app/views/component/avatar_frame.h"

#include <fmt/format.h>

#include "app/app.h"
#include "engine/core/log.h"

namespace ondavel::avatarFrame {

std::string name(int avatar) {
    return fmt::format("avatars/avatar_{}.png", avatar);
}

int step(int avatar, int by) {
    // At least 1, so the remainder below never divides by zero.
    const int count = std::max(global().AVATAR_NUM, 1);
    // C++ remainders keep the sign, hence the second `+ count`: of 8 portraits, one step back from
    // 1 gives -1, then 7, then 8.
    return ((avatar - 1 + by) % count + count) % count + 1;
}

int known(int avatar) {
    if (avatar >= 1 && avatar <= global().AVATAR_NUM) return avatar;
    logWarning("there is no avatar {}: the first is shown", avatar);
    return 1;
}

}  // namespace ondavel::avatarFrame
