#pragma once

#include <memory>

#include "app/views/catch_fish/local_bomb_object.h"

namespace ondavel {

// The global bomb: as the local one, but its death links to every born fish on the board, and its row's dead
// effect, when it has one, plays over the middle of the screen.
class GlobalFishObject : public LocalFishObject {
public:
    // Null when a row is missing, as for any fish.
    static std::unique_ptr<GlobalFishObject> create(FishObjectParams params);

    void playDie() override;

private:
    using LocalFishObject::LocalFishObject;
};

}  // namespace ondavel
