#pragma once

#include <memory>

#include "app/views/catch_fish/fish_object.h"

namespace ondavel {

// The fish object of a birth, of the class its type calls for; null as FishObject::create gives it.
std::unique_ptr<FishObject> createFishObject(FishObjectParams params);

}  // namespace ondavel
