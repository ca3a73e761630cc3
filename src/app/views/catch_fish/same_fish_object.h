#pragma once

#include <memory>

#include "app/views/catch_fish/fish_object.h"

namespace ondavel {

// A fish of one kind (`children[0]`) in a bottle. Its death links to every born fish of that kind, which the server
// kills with it.
class SameFishObject : public FishObject {
public:
    // Null when a row is missing, as for any fish.
    static std::unique_ptr<SameFishObject> create(FishObjectParams params);

    // The kind in the bottle; 0 when the birth named none.
    int getChildType() const;
    // The fish in the bottle, and the bottle; none before birth, or for a kind without a row.
    AnimationView* getChild() const { return _child.get(); }
    Sprite* getBottle() const { return _bottle.get(); }

    void playMove() override;
    void setRotation(float degrees) override;
    void setColor(Color3 color) override;
    void playDie() override;

private:
    SameFishObject(FishObjectParams params, Parts parts);

    const Fish* _childRow = nullptr;
    Ref<AnimationView> _child;
    Ref<Sprite> _bottle;
};

}  // namespace ondavel
