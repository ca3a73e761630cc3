#pragma once

#include <memory>
#include <string>

#include "app/views/catch_fish/fish_object.h"
#include "config/prize.h"

namespace ondavel {

// The prize fish: the picture of a real prize (`children[0]`, a row of `prize`) on a turning halo. A boss kill takes
// it; its drop icon is what the killer is shown.
class AwardFishObject : public FishObject {
public:
    // Null when a row is missing, as for any fish.
    static std::unique_ptr<AwardFishObject> create(FishObjectParams params);

    // The prize row; none when the birth named no row of `prize`.
    const Prize* getPrize() const { return _prize; }
    // The prize's large picture under "icon/"; empty without a prize row.
    std::string getDropIcon() const;
    Sprite* getPlate() const { return _plate.get(); }
    Sprite* getPrizeImage() const { return _image.get(); }

    void playMove() override;
    void setColor(Color3 color) override;
    void playDie() override;

private:
    AwardFishObject(FishObjectParams params, Parts parts);

    // Keeps the prize row alive across a reload of the tables.
    ConfigTable<Prize> _prizes;
    const Prize* _prize = nullptr;
    Ref<Sprite> _plate;
    Ref<Sprite> _image;
};

}  // namespace ondavel
