/*
 * Builds an icon from its configuration row and turns a release of it into an operation chosen by
 * the row's name. The constructor creates the child nodes, and addEffect fills the pointers that
 * showRing and showRedPoint read later; a pointer stays null when the row does not ask for that
 * part. A touch runs through onTouchEnded to onRelease, which looks the name up in a table. The
 * aim and auto operations write to the room's model, and the ring is driven back from there by
 * events.
 */
#include "app/views/catch_fish/main_icon.h"

#include <functional>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/disk_ctrl.h"
#include "app/ctrls/game_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/ctrls/sdk_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/utils/res_path.h"
#include "app/views/activity/activity_view_name.h"
#include "app/views/catch_fish/icon_windows.h"
#include "app/views/component/animation_view.h"
#include "app/views/shop/shop_view_name.h"
#include "app/views/vip_room/vip_leave_alert.h"
#include "engine/action/actions.h"
#include "engine/core/log.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

// A window opened with the parameters its name carries, when this build has it.
template <class Params>
void openIconWindow(const ViewName<Params>& name, Params params) {
    if (isIconWindowBuilt(name.name)) viewMgr().show(name, std::move(params));
}

constexpr Vec2 CENTRE{35, 35};
constexpr Vec2 CAPTION_POS{35, 10};
constexpr Vec2 RED_POINT_POS{60, 60};
constexpr std::string_view PLATE_FRAME = "common/box_12_bg.png";
constexpr Rect PLATE_INSETS{6, 6, 1, 1};
constexpr Size PLATE_SIZE{74, 22};
constexpr float PLATE_FONT_SIZE = 16;
constexpr std::string_view STAR_PARTICLE = "icon.plist";
constexpr std::string_view GLOW_FRAME = "catch_fish_ui/award_bg_5.png";
constexpr std::string_view LIGHT_FRAME = "catch_fish_ui/icon_effect_1.png";
constexpr std::string_view AIM_FRAME = "catch_fish_ui/auto_aim.png";
constexpr std::string_view ARROW_FRAME = "catch_fish_ui/down_arrow.png";
constexpr int FLASH_ANIMATION = 401;
constexpr double FLASH_PAUSE = 1;
constexpr int EFFECT_Z = 2;

std::string frameOf(std::string_view name) {
    return fmt::format(fmt::runtime(MainIcon::FRAME_FORMAT), name);
}

CatchFishModel& roomModel() {
    return ctrls().get<CatchFishCtrl>().getModel();
}

// The red points' pulse, which the menu button shares.
FiniteActionPtr pulse() {
    // One beat lasts 0.5 + 1 + 0.5 = 2 s and ends at scale 1, so it repeats without a jump.
    return sequence(scaleTo(0.5, 1.1F), scaleTo(1, 0.9F), scaleTo(0.5, 1));
}

// Loops by calling itself: the end of the animation starts a pause of FLASH_PAUSE seconds, and the
// end of the pause plays it again. The pause runs as an action of the flash itself, the node that
// the callbacks refer to.
void playFlash(AnimationView& flash) {
    flash.play({.callback = [&flash] {
        flash.runAction(sequence(delay(FLASH_PAUSE), call([&flash] { playFlash(flash); })));
    }});
}

}  // namespace

MainIcon::MainIcon(IconConfig conf) : _conf(std::move(conf)) {
    // The controllers the operations call are made now, as the icon is built.
    ctrls().get<CatchFishCtrl>();
    ctrls().get<RoleCtrl>();
    ctrls().get<LoginCtrl>();
    ctrls().get<DiskCtrl>();
    ctrls().get<ActivityCtrl>();

    // The prefixes keep the parts apart in the tree: a row named "Mail" gives pnlMail, btnMail and
    // txtMail.
    setName("pnl" + _conf.name);
    setSize(SIZE);
    setAnchor({0.5F, 0});
    setCascadeOpacity(true);

    _button = &add<Button>(frameOf(_conf.icon));
    _button->setName("btn" + _conf.name);
    _button->setAnchor({0.5F, 0.5F});
    _button->setPosition(CENTRE);
    _button->setZOrder(1);
    _button->onTouch([this](const TouchEvent& event, Widget&) {
        if (event.phase == TouchPhase::ended) onTouchEnded();
    });

    _text = &add<Sprite>(frameOf(_conf.text));
    _text->setName("txt" + _conf.name);
    _text->setAnchor({0.5F, 0.5F});
    _text->setPosition(CAPTION_POS);
    _text->setZOrder(1);

    // The plate takes the caption's place and stays hidden until code outside shows it. Rows
    // without leftTime leave both countdown pointers null.
    if (_conf.params.leftTime) {
        auto& plate = add<NineSlice>(PLATE_FRAME, PLATE_INSETS);
        plate.setName("pnlLeftTime");
        plate.setSize(PLATE_SIZE);
        plate.setAnchor({0.5F, 0.5F});
        plate.setPosition(CAPTION_POS);
        plate.setZOrder(1);
        plate.setVisible(false);
        auto& text = plate.add<Text>("00:00:00", PLATE_FONT_SIZE);
        text.setName("txtLeftTime");
        text.setAnchor({0.5F, 0.5F});
        text.setPosition(PLATE_SIZE.width / 2, PLATE_SIZE.height / 2);
        _pnlLeftTime = &plate;
        _txtLeftTime = &text;
    }
    // Decorations that record themselves in _effect overwrite one another, so the order of the
    // row's list decides which one effect() returns.
    for (const std::string& effect : _conf.params.effects) addEffect(effect);
    // The rings follow the room's flags, whoever turns them (the heads-up layer stops them after a time-out).
    CatchFishModel& room = roomModel();
    if (_conf.name == "Aim")
        room.addEventListener(CatchFishModel::EVENT_SET_AIM, lifetime(), [this](bool on) { showRing(on); });
    else if (_conf.name == "Auto")
        room.addEventListener(CatchFishModel::EVENT_AUTO_FIRE, lifetime(), [this](bool on) { showRing(on); });
}

// A row without a recorded decoration has nothing to show, and the event passes without effect.
void MainIcon::showRing(bool on) {
    if (_effect) _effect->setVisible(on);
}

MainIcon::~MainIcon() = default;

// Adds one decoration by its name in the row. "jell" and "scale" animate the whole icon and add no
// node; the others add a child. "redPoint" is kept in _redPoint, and "arrow" is not recorded at
// all.
void MainIcon::addEffect(std::string_view name) {
    if (name == "jell") {
        // A cycle is four steps of 0.3 s and a rest of 1 s, 2.2 s together, and it ends at the
        // plain scale of 1.
        runAction(forever(sequence(scaleTo(0.3, 0.8F, 1.15F), scaleTo(0.3, 1, 0.9F), scaleTo(0.3, 0.9F, 1.05F),
                                   scaleTo(0.3, 1, 1), delay(1))));
    } else if (name == "scale") {
        runAction(forever(pulse()));
    } else if (name == "star") {
        auto& star = add<ParticleSystem>(resPath::getParticle(STAR_PARTICLE));
        star.setPosition(CENTRE);
        star.setZOrder(EFFECT_Z);
        _effect = &star;
    } else if (name == "glow") {
        auto& glow = add<Sprite>(GLOW_FRAME);
        glow.setAnchor({0.5F, 0.5F});
        glow.setPosition(CENTRE);
        glow.setScale(0.6F);
        glow.runAction(forever(rotateBy(4, 360)));
        _effect = &glow;
    } else if (name == "light") {
        auto& light = add<Sprite>(LIGHT_FRAME);
        light.setAnchor({0.5F, 0.5F});
        light.setPosition(CENTRE);
        light.setZOrder(EFFECT_Z);
        light.runAction(forever(rotateBy(4, -360)));
        _effect = &light;
    } else if (name == "aim") {
        auto& ring = add<Sprite>(AIM_FRAME);
        ring.setAnchor({0.5F, 0.5F});
        ring.setPosition(CENTRE);
        ring.setZOrder(EFFECT_Z);
        ring.setScale(0.7F);
        // Hidden until showRing hears from the room's model that the flag is on.
        ring.setVisible(false);
        ring.runAction(forever(rotateBy(2, 360)));
        _effect = &ring;
    } else if (name == "redPoint") {
        auto& point = add<Sprite>(RED_POINT_FRAME);
        point.setName("redPoint");
        point.setAnchor({0.5F, 0.5F});
        point.setPosition(RED_POINT_POS);
        point.setZOrder(EFFECT_Z);
        // Hidden until showRedPoint(true); the pulse runs from the start all the same.
        point.setVisible(false);
        point.runAction(forever(pulse()));
        _redPoint = &point;
    } else if (name == "flash") {
        auto& flash = add<AnimationView>(AnimationViewParams{.resId = FLASH_ANIMATION});
        flash.setAnchor({0.5F, 0.5F});
        flash.setPosition(CENTRE);
        flash.setZOrder(EFFECT_Z);
        playFlash(flash);
        _effect = &flash;
    } else if (name == "arrow") {
        auto& arrow = add<Sprite>(ARROW_FRAME);
        arrow.setAnchor({0.5F, 0.5F});
        arrow.setPosition(10, 35);
        arrow.setZOrder(EFFECT_Z);
        // The zero offset lets the arrow hop 20 units and land where it started.
        arrow.runAction(forever(jumpBy(1, {0, 0}, 20, 1)));
    } else {
        // An unknown name costs just the decoration; the icon is built and works without it.
        logWarning("icon {}: no decoration is called {}", _conf.name, name);
    }
}

void MainIcon::showRedPoint(bool status) {
    if (_redPoint) _redPoint->setVisible(status);
}

// The point's own visibility is the record of the status, so an icon without a point always
// answers false.
bool MainIcon::isRedPointShown() const {
    return _redPoint && _redPoint->visible();
}

void MainIcon::onTouchEnded() {
    // The bubble goes at the first release, while hasTips is left untouched and so still tells
    // that the icon had one.
    if (Node* bubble = tip.get()) bubble->removeFromParent();
    tip.reset();
    // The menu closes first: the operation may leave the room and take the menu with it.
    roomModel().dispatchEvent(CatchFishModel::EVENT_HIDE_MENU);
    // This call stays last, because the operation may destroy the icon and no member may be used
    // after it.
    onRelease();
}

// Writes only the model. The ring is not touched here; it changes when the model's event reaches
// showRing.
void MainIcon::toggleAim() {
    CatchFishModel& model = roomModel();
    model.setToAim(!model.isToAim());
}

void MainIcon::toggleAuto() {
    CatchFishModel& model = roomModel();
    model.setAutoFire(!model.isAutoFire());
}

// Returns true when the package window takes the place of the icon's own, and the caller then
// opens nothing more. That holds even if the package window is not in the view table and the call
// merely logs.
bool MainIcon::announcesPackage() {
    if (!ctrls().get<LoginCtrl>().getModel().isAlertDownload()) return false;
    openIconWindow(iconViews::REPLACE_PACKAGE_VIEW);
    return true;
}

// Nothing happens to the room until the player confirms. Then enterRoom gets a callback that opens
// the private rooms' window.
void MainIcon::leaveVipRoom() {
    confirmLeavingVipRoom([] {
        // The room's controller outlives this icon's room: the callback holds nothing of it.
        ctrls().get<CatchFishCtrl>().enterRoom([] { openIconWindow(iconViews::VIP_ROOM_VIEW); });
    });
}

// Looks the icon's name up in a table that is built on the first call and shared by all icons. The
// entries therefore take the icon as an argument and must not capture one, as it would be the
// first icon released. A name without an entry does nothing.
void MainIcon::onRelease() {
    using namespace iconViews;
    using Operation = std::function<void(MainIcon&)>;
    // The stored view stays valid because the names passed in are constants over string literals.
    auto opens = [](std::string_view view) -> Operation { return [view](MainIcon&) { openIconWindow(view); }; };
    static const std::map<std::string, Operation, std::less<>> operations{
        {"Fund", opens(FUND_VIEW)},
        {"Box", opens(BOX_VIEW)},
        {"Fruit", opens(FRUIT_VIEW)},
        {"Share",
         [](MainIcon& icon) {
             if (!icon.announcesPackage()) openIconWindow(SHARE_VIEW);
         }},
        {"SuperVip", opens(SUPER_VIP)},
        {"Mail", opens(MAIL_VIEW)},
        {"Regular", opens(PLAY_GUIDE_VIEW)},
        {"Setting", opens(SETTING_VIEW)},
        {"Customer", opens(CUSTOMER_VIEW)},
        {"Change",
         [](MainIcon&) {
             // The SDK logout comes before leaving the room and is skipped without the SDK;
             // exitRoom runs in both cases.
             if (global().USE_SDK) ctrls().get<SdkCtrl>().logout();
             ctrls().get<GameCtrl>().exitRoom();
         }},
        {"Online", opens(ONLINE_AWARD)},
        {"Recharge",
         [](MainIcon&) {
             if (ctrls().get<ActivityCtrl>().getModel().isFirstCharge()) {
                 // The qualified name picks the typed ViewName, which carries parameters such as
                 // the tab. A bare SHOP_VIEW would be ambiguous with the plain string of the same
                 // name in iconViews.
                 openIconWindow(ondavel::SHOP_VIEW, {.index = ShopConst::Tab::GOLD});
             } else {
                 openIconWindow(FIRST_RECHARGE_VIEW);
             }
         }},
        {"Aim", [](MainIcon& icon) { icon.toggleAim(); }},
        {"Auto", [](MainIcon& icon) { icon.toggleAuto(); }},
        {"Vip", opens(VIP_ROOM_VIEW)},
        {"Arena",
         [](MainIcon& icon) {
             // The point goes out on release, whether or not the window can be opened.
             icon.showRedPoint(false);
             openIconWindow(ARENA_VIEW);
         }},
        {"Activity",
         [](MainIcon& icon) {
             // Qualified because the typed ACTIVITY_VIEW is visible here too; this one opens the
             // window with its default parameters.
             if (!icon.announcesPackage()) openIconWindow(iconViews::ACTIVITY_VIEW);
         }},
        {"Chongzhi",
         [](MainIcon& icon) {
             if (!icon.announcesPackage()) openIconWindow(RECHARGE_DISK);
         }},
        {"Coupon", opens(COUPON_VIEW)},
        {"Treasure", opens(BOWL_VIEW)},
        {"Crazy", opens(CRAZY_BOX_VIEW)},
        {"Seven", opens(SEVEN_LOGIN)},
        {"Replace", opens(REPLACE_PACKAGE_VIEW)},
        {"Lottery", opens(LUCKY_TICKET)},
        {"Bag", opens(LUCKY_BAG)},
        {"Wishwell", opens(WISHWELL)},
        {"Hunt", opens(LOTTERY_VIEW)},
        {"Bless", opens(BLESSING_VIEW)},
        {"Leave", [](MainIcon& icon) { icon.leaveVipRoom(); }},
        {"Gift", [](MainIcon&) { openIconWindow(ondavel::SHOP_VIEW, {.index = ShopConst::Tab::GIFT}); }},
        {"Exchange", opens(EXCHANGE_VIEW)},
        {"First", opens(FIRST_RECHARGE_VIEW)},
        {"Help", opens(HELP_VIEW)},
        {"Boss",
         [](MainIcon&) {
             // The typed name again, here to open the window on one given activity.
             openIconWindow(ondavel::ACTIVITY_VIEW, {.activityId = ActivityConst::ActivityIds::BOSS_COMING});
         }},
    };
    if (auto it = operations.find(_conf.name); it != operations.end()) it->second(*this);
}

}  // namespace ondavel
