/*
 * Builds the room's animations and pictures only after finding what they draw from, and otherwise
 * returns null so the caller can go on without them. Both makers log a miss through one shared set
 * of keys, so asking again for the same missing piece stays quiet.
 */
#include "app/views/catch_fish/room_animation.h"

#include <set>
#include <string>

#include "app/app.h"
#include "config/animation_row.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/render/sprite_frame_cache.h"

namespace ondavel {
namespace {

// Warns once per missing piece, so that a frame loop does not fill the log.
bool firstMiss(const std::string& key) {
    static std::set<std::string, std::less<>> missed;
    return missed.insert(key).second;
}

bool rowIsPacked(const AnimationRow& row) {
    // One missing frame fails the whole row: start 3 with length 2 looks up frames 3 and 4.
    for (int number = row.start; number < row.start + row.length; ++number)
        if (!engine().frames().find(row.frame(number))) return false;
    // A row of length 0 skips the loop and is refused here.
    return row.length > 0;
}

}  // namespace

std::unique_ptr<AnimationView> makeRoomAnimation(int resId, AnimationViewParams params) {
    const auto table = _C<AnimationRow>();
    const AnimationRow* row = table.find(resId);
    if (!row || !rowIsPacked(*row)) {
        // The prefix keeps an animation's key apart from the picture names in the same set.
        if (firstMiss("animation " + std::to_string(resId)))
            logWarning("the room plays without the animation[{}]: it is not packed", resId);
        return nullptr;
    }
    params.resId = resId;
    return std::make_unique<AnimationView>(std::move(params));
}

std::unique_ptr<Sprite> makeRoomSprite(std::string_view name) {
    if (engine().frames().find(name) || engine().files().exists(name)) return std::make_unique<Sprite>(name);
    if (firstMiss(std::string(name))) logWarning("the room shows no {}: it is not packed", name);
    return nullptr;
}

}  // namespace ondavel
