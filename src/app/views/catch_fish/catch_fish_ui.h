#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "app/models/catch_fish/catch_fish_model.h"
#include "app/views/catch_fish/catch_fish_hud.h"
#include "app/views/catch_fish/catch_fish_ui_name.h"
#include "app/views/catch_fish/hud_seat.h"
#include "app/views/view_base.h"
#include "config/gun_level.h"
#include "engine/core/types.h"

namespace ondavel {

class HudPopups;
class HudBanners;
class SkillIcon;
class Text;
class Widget;
struct FireInfo;
struct PlayerInfo;
struct UpdateGunInfo;

// The heads-up layer over the fishing board, which is also the lobby: the four seats with their cannons, levels,
// gold and cards, the own level buttons and skill button, the big-win wheels, the room's title and banners, and the
// icon bar. It shows what the room's model and the role's say; its own requests are the load notice and the
// red-packet status at each build, and the own cannon's level changes. Its origin is the screen's centre.
class CatchFishUI : public ViewBase, public CatchFishHud {
public:
    static constexpr std::string_view UI_FILE = "ui/catch_fish_ui.csb";
    static constexpr std::string_view SELF_ARROW = "catch_fish_ui/self_arrow.png";
    static constexpr std::string_view SWITCH_PARTICLE = "switch_gun.plist";
    static constexpr int AWARD_ANIMATION = 601;
    static constexpr int PLAYER_JOIN_EFFECT_ID = 602;
    // The gold-band guide, and the preferences that each band's guide has run, by band from 1.
    static constexpr int GUN_LEVEL_GUIDE_STEP = 201;
    static constexpr std::string_view GUIDE_BAND_PREFERENCE = "isGuideGunLevel_";
    // Above the gun panel's bottom: where the seat's popups, bubbles and arrow stand.
    static constexpr float SEAT_POINT_RISE = 70;
    // The skill button, from the centre: the lower right of the own side.
    static constexpr Vec2 SKILL_POS{462, -168};

    explicit CatchFishUI(const CatchFishUIParams& params);
    ~CatchFishUI() override;

    // Builds the seats, fills them from the room, places the extras, listens and sends the two requests.
    void onCreate() override;

    // CatchFishHud.
    void update(double dt) override;
    Node* getSelfRotatePanel() override;
    // The room stopped answering shots: automatic fire and aiming stop.
    void stopAutoFire() override;
    void stopAim() override;

    // The own seat, by view seat 3 or 4; null before the room is filled.
    HudSeat* getSelfPlayer();
    int getSelfPos() const { return _selfPos; }
    // A seat by view seat 1 to 4; null for any other number.
    HudSeat* getPlayer(int seat);
    // Each seat's point, by view seat from 1 at index 0, in this view's coordinates.
    const std::array<Vec2, CatchFishModel::SEAT_COUNT>& getPoints() const { return _points; }
    Widget* getIconByName(std::string_view name) const;
    bool isShowMenu() const;
    // The title: the private room's number, or the count of players in the room.
    virtual void setRoomTitle();

    // What shows, for tests and tools.
    SkillIcon* skillButton() const { return _skill.get(); }
    int currentRow() const { return _currentRow; }
    int roomMinRow() const { return _minRow; }
    bool isPendingBand() const { return _pendingBand; }
    const std::vector<GunLevel>& levelList() const { return _levels; }
    HudPopups& popups() const { return *_popups; }
    HudBanners& banners() const { return *_banners; }
    CatchFishModel& model() const;

protected:
    void onExit() override;

    // The steps of the build and the handlers a variant of the layer may replace, in the order they run.
    virtual void onUpdateRoleTreasure();
    virtual void initUI();
    virtual void initRoom();
    virtual void initExtra();
    virtual void playerJoin(HudSeat& seat, const PlayerInfo& player);
    virtual void onTouchChangeGun();
    virtual void onFire(const FireInfo& fire);
    // The role's wallet changed: the own seat shows it.
    virtual void onRoleGold();

    void playerLeave(HudSeat& seat);
    // Shows `row`'s look (when it is another) and level; `switching` plays the change.
    void updateGun(HudSeat& seat, const GunLevel& row, bool switching);
    void updateGold(HudSeat& seat, int64_t gold);
    void playFireEffect(HudSeat& seat, float degrees);
    HudSeat* seatOfRole(int32_t roleId);
    Text& title() const { return *_title; }

private:
    void listen();
    void buildSeat(int index);
    // The `gun_level` row of a cannon type and level, or the type's nearest lower one; null when the type has none.
    static const GunLevel* levelRow(int type, int level);
    void loadLevels(int type, int level);
    void checkSkill(const GunSkin& skin);
    void onPlus();
    void onMinus();
    // Asks the server for the level of `row` (1-based), unless a level change is still waiting for its reply.
    void _requestUpdateGun(int row);
    void onSeatTouched(HudSeat& seat);
    void onUpdateGun(const UpdateGunInfo& info);
    void onPlayerGold(int32_t roleId);
    void onRedPacket(bool start, bool end, bool packet);

    Ref<CatchFishCtrl> _ctrl;
    std::array<HudSeat, CatchFishModel::SEAT_COUNT> _seats;
    std::array<Vec2, CatchFishModel::SEAT_COUNT> _points{};
    Text* _title = nullptr;
    int _selfPos = 0;
    std::vector<GunLevel> _levels;
    int _currentRow = 1;
    int _minRow = 1;
    bool _pendingBand = false;
    bool _filled = false;
    Ref<SkillIcon> _skill;
    std::unique_ptr<HudPopups> _popups;
    std::unique_ptr<HudBanners> _banners;
    // Owns the listeners of the role's and the activities' models and the boss poll.
    Lifetime _listening;
};

}  // namespace ondavel
