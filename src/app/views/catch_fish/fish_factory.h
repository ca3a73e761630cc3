#pragma once

#include <memory>

#include "app/views/catch_fish/fish_object.h"

namespace ondavel {

// The fish of a birth, of the class its type calls for: a special fish for the codes of CatchFishConst::FishType,
// an ordinary FishObject for every other type. Null when a row is missing (with a line in the log).
std::unique_ptr<FishObject> createFishObject(FishObjectParams params);

}  // namespace ondavel
