#include "app/views/catch_fish/fish_factory.h"

namespace ondavel {

std::unique_ptr<FishObject> createFishObject(FishObjectParams params) {
    // Every type swims as a plain fish until the special fish have classes of their own.
    return FishObject::create(std::move(params));
}

}  // namespace ondavel
