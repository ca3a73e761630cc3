#pragma once

#include <vector>

#include "app/views/catch_fish/fish_object.h"

namespace ondavel {

// The fish that swim as a group of plates, each carrying a fish of its own kind (`children`, one per plate): the
// three-, four- and compose-fish. The group node draws nothing itself. It dies as a group: each child plays its own
// death, or fades out over 2 s without one, and the group goes once every child has finished.
class PlateGroupFishObject : public FishObject {
public:
    // A child fish and the row it was drawn from.
    struct Child {
        Ref<AnimationView> sprite;
        const Fish* row = nullptr;
    };

    const std::vector<Child>& getFishes() const { return _fishes; }
    std::vector<Sprite*> getPlates() const;
    // One per plate while shadows show.
    size_t getShadowCount() const { return _shadowPlates.size(); }

    void update(double dt) override;
    void playDie() override;
    void setColor(Color3 color) override;

protected:
    PlateGroupFishObject(FishObjectParams params, Parts parts);

    // Adds plate `index` to the group at `offset` (its space, y up) with the child fish of `children[index]` on it,
    // and the plate's shadow beneath the fish when `shadow` is asked for and the filter is there. A child type with
    // no row leaves the plate empty, with a line in the log.
    Sprite& addPlate(size_t index, Vec2 offset, bool shadow);
    // Colours nodes of the group's own beyond the plates and children (the compose-fish's disc).
    void addTinted(Node& node);
    // Turns the child fish alone, so that the plates keep their places on the board.
    void turnChildren(float degrees);
    // Whether the board point lies in the row's box set square to the board, whatever the heading; borders included.
    bool inSquareBox(double x, double y) const;
    void removeShadow() override;

private:
    struct Shadow {
        Ref<Sprite> sprite;
        Vec2 offset;
    };

    void childFinished();

    std::vector<Child> _fishes;
    std::vector<Ref<Sprite>> _plates;
    std::vector<Shadow> _shadowPlates;
    std::vector<Ref<Node>> _tinted;
    // Children whose death has not ended yet.
    int _dying = 0;
};

}  // namespace ondavel
