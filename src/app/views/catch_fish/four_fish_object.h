#pragma once

#include <memory>

#include "app/views/catch_fish/plate_group_fish_object.h"

namespace ondavel {

// Four fish of their own kinds on a column of plates that keeps its place on the board while each fish faces the
// way the group swims; hit through a box square to the board, since the column does not turn.
class FourFishObject : public PlateGroupFishObject {
public:
    // Null when a row is missing, as for any fish.
    static std::unique_ptr<FourFishObject> create(FishObjectParams params);

    void playMove() override;
    void setRotation(float degrees) override;
    bool checkCollison(double x, double y) const override;

private:
    using PlateGroupFishObject::PlateGroupFishObject;
};

}  // namespace ondavel
