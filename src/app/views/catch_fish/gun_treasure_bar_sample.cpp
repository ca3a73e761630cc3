#include "app/views/catch_fish/gun_treasure_bar_sample.h"

#include <memory>

#include "app/models/role/role_model.h"
#include "app/views/catch_fish/fish_group.h"
#include "app/views/catch_fish/gold_energy_role.h"
#include "app/views/catch_fish/gun_treasure_bar.h"
#include "engine/scene/sprite.h"

namespace ondavel {
namespace {

constexpr int64_t STEP = 1000;
constexpr int64_t SHOT_COST = 90;

// A stand-in role whose pay-out succeeds at once, as the server would answer.
class SampleRole : public GoldEnergyRole {
public:
    SampleRole() {
        RoleInfo& info = _model.getRoleInfo();
        info.isEnergy = true;
        info.goldEnergyStep = STEP;
        info.goldGunGoldCost = 640;
        info.goldGunTreauser = 12;
    }
    RoleModel& model() override { return _model; }
    void useGoldEnergy() override { _model.useGoldEnergy(); }

private:
    RoleModel _model;
};

// Owns its stand-in role for as long as the bar is shown.
class SampleBar : public Node {
public:
    SampleBar() : _bar(&add<GunTreasureBar>(_role)) { _bar->onCreate(); }
    GunTreasureBar& bar() const { return *_bar; }

private:
    SampleRole _role;
    GunTreasureBar* _bar;
};

}  // namespace

void gunTreasureBarSample(Node& parent) {
    // A school of fish above the bar, as the room would hold them.
    auto& school = parent.add<FishGroup>();
    school.setPosition(parent.size().width / 2, 380);
    for (int k = 0; k < 5; ++k) {
        auto& fish = school.add<Sprite>("icon/fish_01.png");
        fish.setAnchor({0.5F, 0.5F});
        fish.setRotation(90);
        fish.setPosition(static_cast<float>(k - 2) * 90, static_cast<float>((k % 2) * 30));
    }
    auto& holder = parent.add<SampleBar>();
    holder.setPosition(parent.size().width / 2, 200);
    holder.bar().setScale(1.5F);
    Ref<GunTreasureBar> bar = &holder.bar();
    // Shots keep spending gold: the bar fills and earns a card now and then.
    holder.every(0.25, [bar] {
        if (bar) bar->updatePercent(SHOT_COST);
    });
}

}  // namespace ondavel
