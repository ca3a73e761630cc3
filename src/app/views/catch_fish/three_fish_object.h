#pragma once

#include <memory>

#include "app/views/catch_fish/plate_group_fish_object.h"

namespace ondavel {

// Three fish of their own kinds on a triangle of plates that keeps its place on the board while each fish faces the
// way the group swims; hit through the group's box along the heading.
class ThreeFishObject : public PlateGroupFishObject {
public:
    // Null when a row is missing, as for any fish.
    static std::unique_ptr<ThreeFishObject> create(FishObjectParams params);

    void playMove() override;
    void setRotation(float degrees) override;

private:
    using PlateGroupFishObject::PlateGroupFishObject;
};

}  // namespace ondavel
