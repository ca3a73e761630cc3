#pragma once

#include <memory>

#include "app/views/catch_fish/plate_group_fish_object.h"

namespace ondavel {

// Four fish of their own kinds on spinning plates around a turning wheel; the whole group turns with the heading,
// and is hit through a box square to the board.
class ComposeFishObject : public PlateGroupFishObject {
public:
    // Null when a row is missing, as for any fish.
    static std::unique_ptr<ComposeFishObject> create(FishObjectParams params);

    void playMove() override;
    bool checkCollison(double x, double y) const override;

private:
    using PlateGroupFishObject::PlateGroupFishObject;
};

}  // namespace ondavel
