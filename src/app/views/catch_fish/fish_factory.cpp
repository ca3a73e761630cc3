/*
 * Picks the class of a new fish from `params.type` and leaves the building to that class's own
 * `create`. The switch reads the type before the chosen case moves `params` on, so the callee
 * receives the birth whole. A null from `create` passes straight through to the caller.
 */
#include "app/views/catch_fish/fish_factory.h"

#include <utility>

#include "app/models/catch_fish/catch_fish_const.h"
#include "app/views/catch_fish/award_fish_object.h"
#include "app/views/catch_fish/compose_fish_object.h"
#include "app/views/catch_fish/four_fish_object.h"
#include "app/views/catch_fish/global_bomb_object.h"
#include "app/views/catch_fish/local_bomb_object.h"
#include "app/views/catch_fish/same_fish_object.h"
#include "app/views/catch_fish/three_fish_object.h"

namespace ondavel {

std::unique_ptr<FishObject> createFishObject(FishObjectParams params) {
    switch (params.type) {
        case CatchFishConst::SAME_FISH: return SameFishObject::create(std::move(params));
        case CatchFishConst::THREE_FISH: return ThreeFishObject::create(std::move(params));
        case CatchFishConst::FOUR_FISH: return FourFishObject::create(std::move(params));
        case CatchFishConst::LOCAL_BOMB: return LocalFishObject::create(std::move(params));
        case CatchFishConst::GLOBAL_BOMB: return GlobalFishObject::create(std::move(params));
        case CatchFishConst::COMPOSE_FISH: return ComposeFishObject::create(std::move(params));
        case CatchFishConst::PRIZE_FISH: return AwardFishObject::create(std::move(params));
        // A type with neither a case nor a table row also ends here, and `create` then returns
        // null.
        default: return FishObject::create(std::move(params));
    }
}

}  // namespace ondavel
