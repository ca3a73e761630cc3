#include "app/views/catch_fish/fish_factory.h"

#include "app/models/catch_fish/catch_fish_const.h"
#include "app/views/catch_fish/award_fish_object.h"
#include "app/views/catch_fish/compose_fish_object.h"
#include "app/views/catch_fish/four_fish_object.h"
#include "app/views/catch_fish/global_bomb_object.h"
#include "app/views/catch_fish/local_bomb_object.h"
#include "app/views/catch_fish/same_fish_object.h"
#include "app/views/catch_fish/three_fish_object.h"

namespace ondavel {

std::unique_ptr<FishObject> createFishObject(const FishObjectParams& params) {
    switch (params.type) {
        case CatchFishConst::SAME_FISH: return SameFishObject::create(params);
        case CatchFishConst::THREE_FISH: return ThreeFishObject::create(params);
        case CatchFishConst::FOUR_FISH: return FourFishObject::create(params);
        case CatchFishConst::LOCAL_BOMB: return LocalFishObject::create(params);
        case CatchFishConst::GLOBAL_BOMB: return GlobalFishObject::create(params);
        case CatchFishConst::COMPOSE_FISH: return ComposeFishObject::create(params);
        case CatchFishConst::PRIZE_FISH: return AwardFishObject::create(params);
        default: return FishObject::create(params);
    }
}

}  // namespace ondavel
