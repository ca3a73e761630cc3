/*
 * Builds the feature icons from the config rows, files each under its group and name, and then
 * keeps showing, hiding and repacking them. Icons of groups 1 to 3 go to the pop-up menu and the
 * rest become children of the bar, while _groups points at both kinds, so a lookup by name reaches
 * either. Changes come from model events, a one-second tick and the mode button. A switch that is
 * on means its feature is hidden. onCreate must run once the bar stands on its layer, because the
 * card hint looks through the parent.
 */
#include "app/views/catch_fish/catch_fish_icon.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/crazy_box_ctrl.h"
#include "app/ctrls/disk_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/lucky_bag_ctrl.h"
#include "app/ctrls/mail_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/ctrls/seven_day_ctrl.h"
#include "app/ctrls/shop_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/utils/display_text.h"
#include "app/views/catch_fish/catch_extra_panel.h"
#include "app/views/catch_fish/main_icon.h"
#include "app/views/catch_fish/menu_view.h"
#include "engine/action/actions.h"
#include "engine/engine.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

constexpr std::string_view MENU_FRAME = "catch_fish_ui/menu.png";
constexpr std::string_view MODE_IMAGE = "ui/catch_fish_ui/mode.png";
constexpr std::string_view MODE_CAPTION1 = "ui/catch_fish_ui/put_away_text1.png";
constexpr std::string_view MODE_CAPTION2 = "ui/catch_fish_ui/put_away_text2.png";
constexpr std::string_view STAR_PARTICLE = "particle/icon.plist";

// The icons that come and go with their activity windows, tested every second.
struct ActivityIcon {
    std::string_view name;
    int activityId;
    FuncKey key;
    // The cluster repacked when the icon comes or goes. It repeats the group of the icon's config
    // row, so the two must agree: with a different number the wrong cluster would be laid out
    // again and the gap would stay.
    int group;
};
namespace Ids = ActivityConst::ActivityIds;
constexpr ActivityIcon ACTIVITY_ICONS[] = {
    {"Chongzhi", Ids::RECHARGE_DISK, FuncStatus::CHONGZHI, 7},
    {"Bag", Ids::LUCKY_BAG, FuncStatus::LUCKY_BAG, 8},
    {"Wishwell", Ids::WISHWELL, FuncStatus::WISHWELL, 8},
    {"Treasure", Ids::BOWL, FuncStatus::BOWL, 7},
    {"Coupon", Ids::COUPON, FuncStatus::COUPON, 7},
    {"Hunt", Ids::HUNT, FuncStatus::HUNT, 8},
    {"Bless", Ids::BLESSING, FuncStatus::BLESS, 8},
    {"Crazy", Ids::CRAZY_BOX, FuncStatus::CRAZY, 7},
};

// The icons each switch hides at a full refresh.
struct SwitchedIcons {
    FuncKey key;
    std::vector<std::string_view> names;
};
// The table is built on the first call and shared afterwards. One key may hide several icons:
// CUSTOMER takes Customer, Setting, Mail and Vip together. The names may belong to the menu or to
// the bar, since setIconVisible searches every group and ignores a name it does not find.
const std::vector<SwitchedIcons>& switchedIcons() {
    static const std::vector<SwitchedIcons> table{
        {FuncStatus::FUND, {"Fund"}},
        {FuncStatus::FRUIT, {"Fruit"}},
        {FuncStatus::BOX, {"Box"}},
        {FuncStatus::ARENA, {"Arena"}},
        {FuncStatus::CUSTOMER, {"Customer", "Setting", "Mail", "Vip"}},
        {FuncStatus::SHARE, {"Share"}},
        {FuncStatus::LOTTERY, {"Lottery"}},
        {FuncStatus::ACTIVITY, {"Activity"}},
    };
    return table;
}

// Hidden while the bar is put away. Compare this with the icons toggleMode brings back: Seven and
// Recharge are here but not there, so they stay hidden after the bar returns.
constexpr std::string_view PUT_AWAY_ICONS[] = {"Activity", "Online",   "Seven",   "Arena",
                                               "Vip",      "Recharge", "Lottery", "Leave"};

// The offset of an icon from its cluster's start, with y growing upwards: down by 80 gives {0,
// -80}.
Vec2 step(CatchFishIcon::Direction direction, float distance) {
    switch (direction) {
        case CatchFishIcon::Direction::up: return {0, distance};
        case CatchFishIcon::Direction::down: return {0, -distance};
        case CatchFishIcon::Direction::left: return {-distance, 0};
        case CatchFishIcon::Direction::right: return {distance, 0};
    }
    return {};
}

ActivityModel& activityModel() {
    return ctrls().get<ActivityCtrl>().getModel();
}
CatchFishModel& roomModel() {
    return ctrls().get<CatchFishCtrl>().getModel();
}
RoleModel& roleModel() {
    return ctrls().get<RoleCtrl>().getModel();
}
LoginModel& loginModel() {
    return ctrls().get<LoginCtrl>().getModel();
}

}  // namespace

CatchFishIcon::CatchFishIcon() {
    setName(std::string(NAME));
    // Made now if not yet: building the bar is what first makes the shop's controller, which then hears purchases.
    ctrls().get<CatchFishCtrl>();
    ctrls().get<RoleCtrl>();
    ctrls().get<ShopCtrl>();
    ctrls().get<ActivityCtrl>();
    ctrls().get<LoginCtrl>();
    ctrls().get<DiskCtrl>();
    ctrls().get<MailCtrl>();
    ctrls().get<LuckyBagCtrl>();
    ctrls().get<SevenDayCtrl>();
    ctrls().get<CrazyBoxCtrl>();
    _switches = loginModel().getFuncStatus();

    // A copy of the config rows, so that the Leave icon can be appended for a private room without
    // touching the shared table. It joins group 8, the column that runs down the right side.
    std::vector<IconConfig> rows(_C<IconConfig>().rows());
    if (roomModel().isVipRoom())
        rows.push_back({.id = MainIcon::LEAVE_ID,
                        .name = std::string(MainIcon::LEAVE),
                        .icon = "leave",
                        .text = "leave_txt",
                        .group = 8});
    MenuView::Rows menuRows;
    for (IconConfig& row : rows) {
        // Read before the row is moved into the icon. The name used as key below is taken from the
        // icon for the same reason.
        const int group = row.group;
        auto icon = std::make_unique<MainIcon>(std::move(row));
        MainIcon* raw = icon.get();
        if (group <= IconConfig::MENU_GROUPS)
            menuRows[group - 1].push_back(std::move(icon));
        else
            add(std::move(icon));
        // The pointer stays good because moving the unique_ptr does not move the icon itself.
        // Group 1 goes to index 0, so a row's group must lie between 1 and GROUPS. When two icons
        // in one group share a name, emplace keeps the first.
        _groups[group - 1].emplace(raw->iconName(), raw);
    }

    _menuButton = &add<Button>(MENU_FRAME);
    _menuButton->setName("btnMenu");
    _menuButton->setAnchor({0.5F, 0.5F});
    _menuButton->setPosition(MENU_BUTTON_POS);
    const Size menuSize = _menuButton->size();
    auto& star = _menuButton->add<ParticleSystem>(STAR_PARTICLE);
    star.setPosition(menuSize.width / 2, menuSize.height / 2);
    star.setZOrder(2);
    _menuRedPoint = &_menuButton->add<Sprite>(MainIcon::RED_POINT_FRAME);
    _menuRedPoint->setName("redPoint");
    _menuRedPoint->setAnchor({0.5F, 0.5F});
    _menuRedPoint->setPosition(MENU_RED_POINT_POS);
    _menuRedPoint->setZOrder(2);
    _menuRedPoint->setVisible(false);
    // One pulse lasts 0.5 + 1 + 0.5 = 2 seconds and ends at scale 1. It is started once here, so
    // lighting the dot later takes no more than setVisible.
    _menuRedPoint->runAction(forever(sequence(scaleTo(0.5, 1.1F), scaleTo(1, 0.9F), scaleTo(0.5, 1))));
    // _menu is still unset here; the handler reads it at the click, by which time the constructor
    // has filled it in.
    _menuButton->onClick([this] {
        if (_menu->isShow())
            _menu->hideMenu();
        else
            _menu->showMenu();
    });

    _modeButton = &add<Button>(MODE_IMAGE);
    _modeButton->setName("btnMode");
    _modeButton->setAnchor({0.5F, 0.5F});
    _modeButton->setPosition(MODE_BUTTON_POS);
    _modeButton->onClick([this] { toggleMode(); });
    _modeCaption1 = &add<Sprite>(MODE_CAPTION1);
    _modeCaption1->setName("txtMode1");
    _modeCaption1->setAnchor({0.5F, 0.5F});
    _modeCaption1->setPosition(MODE_CAPTION_POS);
    _modeCaption1->setZOrder(2);
    _modeCaption2 = &add<Sprite>(MODE_CAPTION2);
    _modeCaption2->setName("txtMode2");
    _modeCaption2->setAnchor({0.5F, 0.5F});
    _modeCaption2->setPosition(MODE_CAPTION_POS);
    _modeCaption2->setZOrder(2);
    _modeCaption2->setVisible(false);

    _menu = &add<MenuView>(std::move(menuRows), *this);
    _menu->setPosition(MENU_POS);
    _drawer = &add<CatchExtraPanel>();
    _drawer->setPosition(DRAWER_POS);
    _drawer->setVisible(false);
}

CatchFishIcon::~CatchFishIcon() = default;

// The menu and the drawer are set up before the first updateIconState, which ends by having the
// menu update its icons. The red-point listener is added before the models are asked for their red
// points, because an answer published earlier would find nobody listening.
void CatchFishIcon::onCreate() {
    _menu->onCreate();
    _drawer->onCreate();
    updateIconState();
    // With the CARD switch on the seats hide their card panels, so there is nothing to hint at.
    if (!_switches.isOn(FuncStatus::CARD)) addCardTip();
    engine().scheduler().every(_tick, TICK_SECONDS, [this] { onUpdate(); });
    addModelEvent(activityModel(), ActivityModel::EVENT_UPDATE_FIRST_ICON, [this] { updateIconState(); });
    addModelEvent(ctrls().get<SevenDayCtrl>().getModel(), SevenDayModel::EVENT_HIDE_ICON,
                  [this] { updateIconState(); });
    addModelEvent(roleModel(), RoleModel::EVENT_PUSH_RED_POINT,
                  [this](const RedPointInfo& info) { onRedPoint(info.name, info.status); });
    // The publications come back through the red-point listener.
    ActivityModel& activity = activityModel();
    activity.checkRedPoint();
    activity.checkDiskRedPoint();
    ctrls().get<LuckyBagCtrl>().getModel().checkRedPoint();
    ctrls().get<SevenDayCtrl>().getModel().checkRedPoint();
    ctrls().get<CrazyBoxCtrl>().getModel().checkRedPoint();
    activity.checkCouponRedPoint();
    activity.checkBowlRedPoint();
    setIconVisible("Recharge", false);
}

void CatchFishIcon::onExit() {
    ViewBase::onExit();
    // Ends the tick, whose callback holds a bare pointer to the bar.
    _tick.renew();
}

// Searches from group 1 upwards, so if a name occurs in two groups the lower group wins. Callers
// must expect null, since which icons exist depends on the config and the room.
MainIcon* CatchFishIcon::getIconByName(std::string_view name) const {
    for (const auto& group : _groups)
        if (auto it = group.find(name); it != group.end()) return it->second;
    return nullptr;
}

bool CatchFishIcon::isShowMenu() const {
    return _menu->isShow();
}

void CatchFishIcon::setIconVisible(std::string_view name, bool visible) {
    if (MainIcon* icon = getIconByName(name)) icon->setVisible(visible);
}

bool CatchFishIcon::isIconVisible(std::string_view name) const {
    MainIcon* icon = getIconByName(name);
    return icon && icon->visible();
}

// Packs the visible icons of one bar cluster in order of their config id; hidden ones take no
// place. The map is ordered by name, hence the separate sort. The group must be 4 to 8, as group -
// 4 indexes CLUSTERS.
void CatchFishIcon::refreshIconPos(int group) {
    std::vector<MainIcon*> shown;
    for (const auto& [name, icon] : _groups[group - 1])
        if (icon->visible()) shown.push_back(icon);
    std::sort(shown.begin(), shown.end(), [](MainIcon* a, MainIcon* b) { return a->conf().id < b->conf().id; });
    const Cluster& cluster = CLUSTERS[group - FIRST_HUD_GROUP];
    float spacing = cluster.spacing;
    // A column that would run down past the screen's bottom edge closes up, so that its last icon (the Leave icon of
    // a private room) stays on the screen.
    if (cluster.direction == Direction::down && shown.size() > 1)
        spacing = std::min(spacing, cluster.start.y / static_cast<float>(shown.size() - 1));
    for (size_t k = 0; k < shown.size(); ++k) {
        const Vec2 pos = cluster.start + step(cluster.direction, spacing * static_cast<float>(k));
        shown[k]->setPosition(pos);
        offerTip(*shown[k], pos);
    }
}

void CatchFishIcon::offerTip(MainIcon& icon, Vec2 pos) {
    if (const auto& tip = icon.conf().params.tip) addTip(icon.tip, icon.hasTips, *tip, pos);
    if (Node* bubble = icon.tip.get()) bubble->setVisible(true);
}

void CatchFishIcon::addTip(Ref<Node>& bubble, bool& hadOne, const IconConfig::Tip& tip, Vec2 pos) {
    // hadOne outlasts the bubble, so a hint that has faded is not offered again at the next
    // repack.
    if (hadOne || !loginModel().isNewRole()) return;
    const auto flipX = static_cast<float>(tip.flipX);
    const auto flipY = static_cast<float>(tip.flipY);
    auto& frame = add<Sprite>(TIP_FRAME);
    frame.setAnchor({0.5F, 1});
    frame.setPosition(pos + Vec2{tip.offsetX, tip.offsetY});
    frame.setScale(flipX, flipY);
    frame.setZOrder(TIP_Z);
    frame.setCascadeOpacity(true);
    const Size size = frame.size();
    // The text is centred in the frame's unscaled size, so taking 10 off the width leaves 5 on
    // each side.
    auto& text = frame.add(make<HTMLLabel>(HTMLLabelParams{
        .textWidth = size.width - 10, .fontSize = TIP_FONT_SIZE, .color = {122, 52, 16}, .text = tip.content}));
    text.setAnchor({0.5F, 0.5F});
    // Mirrored again, so that it reads the right way round.
    text.setScale(flipX, flipY);
    text.setPosition(size.width / 2, tip.flipY == -1 ? 25 : 28);
    bubble = &frame;
    hadOne = true;
    // The action keeps references to the frame and to the caller's bubble, so the variable handed
    // in must live as long as the frame does; here it is a member of the icon or of the bar.
    // Without autoRemove no end is scheduled.
    if (tip.autoRemove)
        frame.runAction(sequence(delay(*tip.autoRemove), fadeOut(TIP_FADE_SECONDS), call([&frame, &bubble] {
                                     frame.removeFromParent();
                                     bubble.reset();
                                 })));
}

// Finds the card panel by name in the layer the bar was added to. Without a parent, an own seat or
// such a panel, no hint is made. The search goes through the seat's own panel first, since more
// than one seat has a node called pnlCard.
void CatchFishIcon::addCardTip() {
    const int seat = roomModel().getSelfViewPos();
    Node* layer = parent();
    if (seat == 0 || !layer) return;
    Node* player = seekChild(layer, fmt::format("pnlPlayer{}", seat));
    Node* card = player ? seekChild(player, "pnlCard") : nullptr;
    if (!card) return;
    // Seat 4 gets the mirrored bubble. With a card panel 100 wide, the sideways offset is -1 *
    // -100 = 100 there and 1 * -100 = -100 at another seat.
    const int flipX = seat == 4 ? -1 : 1;
    const IconConfig::Tip tip{
        .content = _T("FIGHT_CARD_TIP"),
        .flipX = flipX,
        .flipY = -1,
        .offsetX = static_cast<float>(flipX) * -card->size().width,
        .offsetY = CARD_TIP_RISE,
        .autoRemove = CARD_TIP_SECONDS,
    };
    // The panel's anchor in its own coordinates. It goes through world coordinates into the bar's,
    // because the panel hangs under the seat and not under the bar.
    const Vec2 anchorPoint{card->size().width * card->anchor().x, card->size().height * card->anchor().y};
    addTip(_cardTip, _cardHadTip, tip, toLocal(card->toWorld(anchorPoint)));
}

void CatchFishIcon::updateIconState() {
    const CatchFishModel& room = roomModel();
    if (MainIcon* aim = getIconByName("Aim"); aim && aim->effect()) aim->effect()->setVisible(room.isToAim());
    if (MainIcon* autoFire = getIconByName("Auto"); autoFire && autoFire->effect())
        autoFire->effect()->setVisible(room.isAutoFire());
    setIconVisible("Seven", false);
    setIconVisible("SuperVip", false);
    setIconVisible("Chongzhi", activityModel().isOpen(Ids::RECHARGE_DISK) && !_switches.isOn(FuncStatus::CHONGZHI));
    // Hidden here even if their windows are open; onUpdate shows them again at its next tick, up
    // to a second later.
    for (std::string_view name : {"Crazy", "Bless", "Bag", "Wishwell", "Treasure", "Coupon", "Hunt"})
        setIconVisible(name, false);
    for (const SwitchedIcons& entry : switchedIcons())
        if (_switches.isOn(entry.key))
            for (std::string_view name : entry.names) setIconVisible(name, false);
    setIconVisible("Recharge", false);
    if (!loginModel().isOpenDownload()) setIconVisible("Replace", false);
    RoleState& state = roleModel().getState();
    // The flag lives in the role's state and not in the bar, so this lights the dot at the first
    // refresh and not at later ones, even if the bar is built anew.
    if (!state.arenaRedPoint) {
        state.arenaRedPoint = true;
        if (MainIcon* arena = getIconByName("Arena")) arena->showRedPoint(true);
    }
    // Done after the hiding above, because places are given to what is visible now.
    for (int group = FIRST_HUD_GROUP; group <= IconConfig::GROUPS; ++group) refreshIconPos(group);
    _menu->updateIcons();
}

void CatchFishIcon::onUpdate() {
    if (MainIcon* online = getIconByName("Online")) {
        const ActivityModel& activity = activityModel();
        // A time above zero shows the countdown plate in place of the caption. At zero or less the
        // caption comes back, or, if every award has been taken, the icon goes and its cluster
        // closes up. While the next time is not known, nothing changes.
        if (std::optional<int64_t> left = activity.getOnlineNextTime()) {
            Node* plate = online->leftTimePlate();
            if (*left > 0) {
                if (Text* text = online->leftTimeText()) text->setText(formatLeftTime(static_cast<double>(*left)));
                if (plate) plate->setVisible(true);
                online->caption().setVisible(false);
            } else if (activity.checkOnlineAllGot()) {
                online->setVisible(false);
                refreshIconPos(online->conf().group);
            } else {
                if (plate) plate->setVisible(false);
                online->caption().setVisible(true);
            }
        }
    }
    for (const ActivityIcon& entry : ACTIVITY_ICONS) {
        MainIcon* icon = getIconByName(entry.name);
        if (!icon) continue;
        // The switch outranks the window: with it on, the icon stays hidden even if the activity
        // is open. Otherwise the cluster is repacked just when the visibility changes.
        if (_switches.isOn(entry.key)) {
            icon->setVisible(false);
            refreshIconPos(entry.group);
        } else if (const bool open = activityModel().isOpen(entry.activityId); icon->visible() != open) {
            icon->setVisible(open);
            refreshIconPos(entry.group);
        }
    }
}

void CatchFishIcon::onRedPoint(const std::string& name, bool status) {
    MainIcon* icon = getIconByName(name);
    if (!icon) return;
    icon->showRedPoint(status);
    // The button's dot stands for the whole menu, so the menu is asked again after this icon's dot
    // has changed. Copying status would be wrong: one icon going dark does not mean the others
    // are.
    if (icon->conf().group <= IconConfig::MENU_GROUPS) _menuRedPoint->setVisible(_menu->checkRedPoint());
}

void CatchFishIcon::toggleMode() {
    const bool putAway = !_putAway;
    _putAway = putAway;
    // A second press may come within the half-second turn, so the running turn is dropped first.
    // rotateTo is given the end angle, so the button still finishes at 135 or 0.
    _modeButton->stopAllActions();
    _modeButton->runAction(rotateTo(MODE_TURN_SECONDS, putAway ? MODE_PUT_AWAY_ANGLE : 0));
    if (putAway) {
        for (std::string_view name : PUT_AWAY_ICONS) setIconVisible(name, false);
        _menuButton->setVisible(false);
        if (!_switches.isOn(FuncStatus::CUSTOMER)) _drawer->setVisible(true);
    } else {
        setIconVisible("Activity", !_switches.isOn(FuncStatus::ACTIVITY));
        // Shown without a look at the countdown. If the countdown has run out and every award has
        // been taken, the next tick hides it again.
        setIconVisible("Online", true);
        setIconVisible("Arena", !_switches.isOn(FuncStatus::ARENA));
        setIconVisible("Vip", !_switches.isOn(FuncStatus::CUSTOMER));
        setIconVisible("Lottery", !_switches.isOn(FuncStatus::LOTTERY));
        setIconVisible("Leave", true);
        _menuButton->setVisible(true);
        _drawer->setVisible(false);
    }
    _modeCaption1->setVisible(!putAway);
    _modeCaption2->setVisible(putAway);
}

}  // namespace ondavel
