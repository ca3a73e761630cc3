#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "app/views/catch_fish/catch_fish_ui.h"

namespace ondavel {

class ArenaRankPanel;
struct ArenaGold;
struct ArenaPlayerState;

// The heads-up layer over an arena match: the fishing room's seats, where the gold counter shows a player's bullets
// and the card counter his score, with a sign on the seat of a player who is offline or gave up; the live ranking
// in place of the icon bar and the arena banner. No wallet reaches the seats, and no shot changes a counter: the
// server tells each player's bullets.
class ArenaCatchUI : public CatchFishUI {
public:
    static constexpr std::string_view BULLET_ICON = "common/bullet.png";
    static constexpr std::string_view SCORE_ICON = "common/score.png";
    static constexpr std::string_view SIGN_BG = "catch_fish_ui/sign_bg.png";
    static constexpr std::string_view OFFLINE_SIGN = "catch_fish_ui/offline_sign.png";
    static constexpr std::string_view GIVE_UP_SIGN = "catch_fish_ui/give_up_sign.png";
    // The ranking's centre, in from the right edge of the screen at mid-height.
    static constexpr float RANK_PANEL_INSET = 100;
    // The sign stands this far above the plate's centre.
    static constexpr float SIGN_RISE = 3;

    explicit ArenaCatchUI(const CatchFishUIParams& params);
    ~ArenaCatchUI() override;

    void onCreate() override;

    // Shows `score` on the card counter of view seat `seat` (1 to 4); a seat without one shows nothing.
    void updateCard(int seat, int64_t score);
    void setRoomTitle() override;

    // What shows, for tests and tools.
    ArenaRankPanel* rankPanel() const;
    // The state sign of view seat `seat`: null until a sign was first needed there.
    Node* stateSign(int seat) const;

protected:
    void onExit() override;
    void initUI() override;
    void initRoom() override;
    void initExtra() override;
    void playerJoin(HudSeat& seat, const PlayerInfo& player) override;
    void onFire(const FireInfo& fire) override;
    void onUpdateRoleTreasure() override;
    void onTouchChangeGun() override;
    void onRoleGold() override;

private:
    void onArenaGold(const ArenaGold& gold);
    void onPlayerState(const ArenaPlayerState& state);
    void setSign(HudSeat& seat, int state);

    std::array<Ref<Node>, CatchFishModel::SEAT_COUNT> _signs;
    Ref<ArenaRankPanel> _rank;
};

}  // namespace ondavel
