#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/core/types.h"

namespace ondavel {

class CatchFishUI;
class Node;
class Text;
struct HudSeat;

// The passing pictures of the heads-up layer: the arrow over the own cannon at entry, the fish-tide banner, the
// halved-cost notice, the big-win wheel of a seat, and the boss banner that stands while the boss hours last.
class HudBanners {
public:
    static constexpr std::string_view TIDE = "catch_fish_ui/yuchaolailin.png";
    static constexpr std::string_view HALVED = "catch_fish_ui/txt_halved.png";
    static constexpr Vec2 TIDE_POS{0, 50};
    static constexpr float BOSS_FONT_SIZE = 30;
    // Below the top edge.
    static constexpr float BOSS_DROP = 70;

    explicit HudBanners(CatchFishUI& hud) : _hud(hud) {}

    void playSelfArrow(Vec2 point);
    void playTide();
    void playHalved(Node& gunPanel);
    void playAward(HudSeat& seat, int64_t gold);
    // Adds the boss banner during the boss hours and takes it away after them.
    void pollBoss();

    Text* bossBanner() const { return _boss.get(); }

private:
    CatchFishUI& _hud;
    Ref<Text> _boss;
};

}  // namespace ondavel
