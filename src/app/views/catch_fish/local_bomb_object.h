#pragma once

#include <memory>

#include "app/views/catch_fish/fish_object.h"

namespace ondavel {

// The local bomb: an ordinary fish to look at, whose death links to every born fish within 100 board units, which
// the server kills with it.
class LocalFishObject : public FishObject {
public:
    // The board distance of the fish the blast takes along.
    static constexpr double RADIUS = 100;

    // Null when a row is missing, as for any fish.
    static std::unique_ptr<LocalFishObject> create(FishObjectParams params);

    void playDie() override;

protected:
    LocalFishObject(FishObjectParams params, Parts parts);

    // The bomb's death without its links: it fades out over a second and goes.
    void fadeAway();
};

}  // namespace ondavel
