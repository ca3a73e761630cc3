/*
 * Shows the private rooms as cards and leads from a touch to joining or creating one. The
 * controller's answer fills the model, whose event makes showRooms rebuild the cards. Joining and
 * creating both pass through checkCurrentRoom, which may put a confirmation box in between, so
 * what follows finds the window again by name and does not rely on the view that started it.
 */
#include "app/views/vip_room/vip_room_view.h"

#include <functional>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/views/view_mgr.h"
#include "app/views/vip_room/vip_leave_alert.h"
#include "app/views/vip_room/vip_room_create.h"
#include "app/views/vip_room/vip_room_pwd.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

CatchFishCtrl& roomCtrl() {
    return ctrls().get<CatchFishCtrl>();
}

// Runs `proceed` at once in a public room; in a private one, once the player agrees to leave it.
void checkCurrentRoom(std::function<void()> proceed) {
    if (!roomCtrl().getModel().isVipRoom()) return proceed();
    confirmLeavingVipRoom(std::move(proceed));
}

void closeList() {
    viewMgr().close(VIP_ROOM_VIEW);
}

}  // namespace

VipRoomView::VipRoomView(VipRoomViewParams /*params*/) : ViewBase(UI_FILE) {}

VipRoomView::~VipRoomView() = default;

void VipRoomView::onCreate() {
    updateLayoutSize();
    _list = &needUIChild<ScrollView>("listRoom");
    _template = &needUIChild("pnlItemRoom");
    // Serves only as the pattern for the cards; addCard makes each clone visible itself.
    _template->setVisible(false);
    _noRoom = &needUIChild("txtNoRoom");
    needUIChild<Button>("btnBack").onClick([] { closeList(); });
    auto& create = needUIChild<Button>("btnCreate");
    needChild<Text>(create, "txtBtn").setText(_T("VIP_ROOM_CREATE"));
    create.onClick([this] { openCreate(); });

    // Both panels are children of this window and are not built through the view table, so their
    // onCreate is called by hand. They stay hidden until show.
    _create = &add<VipRoomCreate>();
    _create->onCreate();
    _create->hide();
    _pwd = &add<VipRoomPwd>();
    _pwd->onCreate();
    _pwd->hide();

    setModel(&roomCtrl().getModel());
    addModelEvent(CatchFishModel::EVENT_VIP_ROOM_DATA, [this] { showRooms(); });
    // Comes last because a controller may answer within the call, as the gallery's does: the
    // listener and the widgets showRooms uses must be ready by then.
    roomCtrl().getVipRoomList();
}

void VipRoomView::showRooms() {
    // _cards does not own the nodes; they are taken off the list before the pointers are dropped,
    // so a new answer replaces the old cards.
    for (Node* card : _cards) card->removeFromParent();
    _cards.clear();
    const std::vector<VipRoomInfo>& rooms = roomCtrl().getModel().getVipRoomList();
    _noRoom->setVisible(rooms.empty());
    const Size card = _template->size();
    // Rounds up: 5 rooms give (5 + 1) / 2 = 3 rows, and no rooms give 0.
    const size_t rowCount = (rooms.size() + COLUMNS - 1) / COLUMNS;  // the last row maybe short
    const auto rows = static_cast<float>(rowCount);
    const Size inner = _list->innerSize();
    // The inner area only grows here. It must have its final height before the cards are added,
    // since addCard measures their positions from its top.
    if (inner.height < rows * card.height) _list->setInnerSize({inner.width, rows * card.height});
    for (size_t i = 0; i < rooms.size(); ++i) _cards.push_back(&addCard(rooms[i], i));
}

Node& VipRoomView::addCard(const VipRoomInfo& room, size_t index) {
    Node& card = _list->inner().add(cloneTemplate(*_template));
    const Size size = _template->size();
    card.setName(fmt::format("pnlRoom_{}", room.roomId));
    card.setAnchor({0, 0});
    const size_t row = index / COLUMNS + 1;  // whole rows down to this card's bottom
    // Positions are of the lower left corner and y counts upwards. Index 3 is column 1, row 2: x
    // is one card width plus the gap, y is the inner height less two card heights.
    card.setPosition({static_cast<float>(index % COLUMNS) * (size.width + COLUMN_GAP),
                      _list->innerSize().height - static_cast<float>(row) * size.height});
    card.setVisible(true);
    needChild<Text>(card, "txtRoomId").setText(fmt::sprintf(_T("VIP_ROOM_ID"), room.roomId));
    auto& minLevel = needChild<Text>(card, "txtMinLevel");
    minLevel.setText(fmt::sprintf(_T("VIP_ROOM_MIN_LEVEL"), room.minGunLevel));
    // A minimum of 0 means no limit, so the line is hidden.
    minLevel.setVisible(room.minGunLevel != 0);
    needChild(card, "imgLock").setVisible(room.hasPassword);
    for (const VipRoomPlayer& player : room.players) {
        // A seat the card has no place for is the server's mistake: the card shows the others.
        auto* seat = findChild<Node>(&card, fmt::format("pnlAvatar{}", player.pos));
        if (!seat) continue;
        seat->setVisible(true);
        needChild<ImageView>(*seat, "imgAvatar").setImage(fmt::format("avatars/avatar_{}.png", player.avatar));
    }
    // The room is copied into the handler, because the model's list may be replaced while the card
    // is still waiting for a touch.
    needChild<Widget>(card, "imgItemBg").onClick([this, room] { join(room); });
    return card;
}

void VipRoomView::join(const VipRoomInfo& room) {
    // Checked before checkCurrentRoom, so the player is not asked to leave the very room he
    // touched.
    if (roomCtrl().getModel().getVipRoomId() == room.roomId)
        return viewMgr().showTip({.text = _T("VIP_ROOM_ALREADT_ENTER")});
    // The panel and the window outlive the box unless closed meanwhile: the box's answer finds them by name.
    checkCurrentRoom([roomId = room.roomId, locked = room.hasPassword] {
        auto* view = dynamic_cast<VipRoomView*>(viewMgr().getViewByName(VIP_ROOM_VIEW));
        if (!view || view->closed()) return;
        // A locked room only opens the password panel here; the request is sent from there.
        if (locked) return view->pwdPanel().show(roomId);
        roomCtrl().enterVipRoom({.roomId = roomId}, [] { closeList(); });
    });
}

void VipRoomView::openCreate() {
    checkCurrentRoom([] {
        // A missing window or one of another type gives null, and then nothing opens.
        auto* view = dynamic_cast<VipRoomView*>(viewMgr().getViewByName(VIP_ROOM_VIEW));
        if (view && !view->closed()) view->createPanel().show();
    });
}

}  // namespace ondavel
