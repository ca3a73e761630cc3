/*
 * Runs the arena lobby: a two-column list of rooms, a marker beside the player's own room, and a
 * strip that shows his waiting or the seconds to the start. onCreate looks up the widgets,
 * subscribes to the arena model and then asks for the list. List changes reach the cells through
 * onList; when rooms are added or removed the cells are laid out again and the marker follows.
 * Join events move the marker and refresh the strip, and the start signal turns it into a
 * countdown, which here is display only and enters no room.
 */
#include "app/views/arena/arena_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/arena_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/utils/display_text.h"
#include "app/views/arena/arena_create_view_name.h"
#include "app/views/arena/arena_pwd_view_name.h"
#include "app/views/arena/arena_room_name.h"
#include "app/views/arena/arena_rule_view_name.h"
#include "app/views/catch_fish/icon_windows.h"
#include "config/arena_config.h"
#include "config/material.h"
#include "engine/action/actions.h"
#include "engine/engine.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

constexpr const char* RED_POINT = "common/red_point.png";
constexpr float RED_POINT_INSET = 10;
constexpr Color3 TEXT_YELLOW{255, 255, 0};
// The room name's colour by level.
constexpr Color3 LEVEL_COLORS[] = {{255, 255, 255}, {112, 255, 253}, {240, 70, 255}, {255, 88, 43}};
// Fading out and fading in take this long each, so a full blink lasts 2 seconds.
constexpr double BLINK_SECONDS = 1;
// The strip's line while the player waits: the room, then its members against the seats.
constexpr const char* JOIN_LINE = "<font color=#ffff00 >%s%03d</font> <font color=#00ff00 >(%d/%d)</font>";

ArenaModel& model() {
    return ctrls().get<ArenaCtrl>().getModel();
}

// Fills one award or cost line of a cell. For goods without a material row the amount is still
// shown and the icon stays as it was.
void showGoods(Node& cell, const char* text, const char* icon, int goodsId, int64_t amount) {
    auto& label = ViewBase::needChild<Text>(cell, text);
    label.setColor(TEXT_YELLOW);
    label.setText(indentNum(amount));
    if (const Material* goods = _C<Material>().find(goodsId))
        ViewBase::needChild<ImageView>(cell, icon).setImage("icon/" + goods->icon + ".png");
}

}  // namespace

ArenaView::ArenaView(ArenaViewParams /*params*/) : ViewBase(UI_FILE) {}

ArenaView::~ArenaView() = default;

void ArenaView::onCreate() {
    updateLayoutSize();
    _list = &needUIChild<ScrollView>("listRoom");
    _template = &needUIChild("pnlItemRoom");
    _tip = &needUIChild("pnlTip");
    _marker = &needUIChild("pnlMyPos");
    _arrow = &needChild(*_marker, "imgPosArrow");
    _rank = &needUIChild<Button>("btnRank");
    auto& back = needUIChild<Button>("btnBack");
    auto& create = needUIChild<Button>("btnCreate");
    auto& rule = needUIChild<Button>("btnRule");
    auto& record = needUIChild<Button>("btnRecord");
    auto& exit = needChild<Button>(*_tip, "btnExit");
    Node& lineAt = needChild(*_tip, "pnlLine");
    // Hidden but kept in the layout: it is the source of the cloned cells, and its size sets the
    // grid.
    _template->setVisible(false);
    _marker->setVisible(false);
    _tip->setVisible(false);

    const std::pair<Button*, const char*> labels[] = {{&create, "ARENA_CREATE_ROOM_LABEL"},
                                                      {&rule, "ARENA_RULE_LABEL"},
                                                      {&record, "ARENA_RECORD_LABEL"},
                                                      {_rank, "ARENA_RANK_LABEL"}};
    for (const auto& [button, key] : labels) needChild<Text>(*button, "txtBtn").setText(_T(key));
    if (auto* caption = findChild<Text>(&exit, "txtBtn")) caption->setText(_T("ARENA_EXIT_LABEL"));
    auto line = make<HTMLLabel>(HTMLLabelParams{.fontSize = LINE_FONT_SIZE});
    line->setAnchor({0.5F, 0.5F});
    line->setPosition(lineAt.position());
    _line = &_tip->add(std::move(line));

    back.onClick([this] { viewMgr().close(*this); });
    create.onClick([] { viewMgr().show(ARENA_CREATE_VIEW); });
    rule.onClick([] { viewMgr().show(ARENA_RULE_VIEW); });
    record.onClick([] { openIconWindow("ARENA_RECORD_VIEW"); });
    _rank->onClick([this] {
        openIconWindow("ARENA_RANK_VIEW");
        if (_redPoint) _redPoint->removeFromParent();
        // Cleared along with the node, so another press does not touch a removed sprite.
        _redPoint = nullptr;
    });
    exit.onClick([this] { onExitTouched(); });

    ArenaCtrl& ctrl = ctrls().get<ArenaCtrl>();
    setModel(&ctrl.getModel());
    addModelEvent(ArenaModel::EVENT_UPDATE_ARENA_LIST, [this](const ArenaListChange& change) { onList(change); });
    addModelEvent(ArenaModel::EVENT_JOIN_SUC, [this] {
        viewMgr().showTip({.text = _T("ARENA_JOIN_SUC")});
        // The join may have come from a click on an open room, from the create dialog or from the
        // password prompt, so both dialogs are closed without asking which one is open.
        viewMgr().close(ARENA_CREATE_VIEW);
        viewMgr().close(ARENA_PWD_VIEW);
        updateMarker();
    });
    addModelEvent(ArenaModel::EVENT_CANCEL_JOIN_SUC, [this] { updateMarker(); });
    addModelEvent(ArenaModel::EVENT_OTHER_ARENA_BEGAN, [this](int32_t roomId) {
        if (Cell* cell = cellOf(roomId)) needChild(*cell->node, "pnlBegan").setVisible(true);
    });
    addModelEvent(ArenaModel::EVENT_ARENA_BEGAN, [this](int32_t) { onBegan(); });
    addModelEvent(ArenaModel::EVENT_UPDATE_JOIN_NUM, [this] { refreshJoin(); });

    // Has to follow the subscriptions: a controller may fill the list within this call, as the
    // gallery's one does, and the event would be missed.
    ctrl.getArenaList();
    // A room joined or a start signal given before the lobby opened sends no event now, so both
    // are read from the model.
    refreshJoin();
    onBegan();
    showRankRedPoint();
}

// Shows the dot once per role state: the flag is set when the dot appears, not when the ranking is
// opened, so the next lobby comes without it.
void ArenaView::showRankRedPoint() {
    RoleState& state = ctrls().get<RoleCtrl>().getModel().getState();
    if (state.arenaRankRedPoint) return;
    state.arenaRankRedPoint = true;
    auto point = std::make_unique<Sprite>(RED_POINT);
    const Size size = _rank->size();
    point->setPosition(size.width - RED_POINT_INSET, size.height - RED_POINT_INSET);
    // One round takes 0.5 + 1.0 + 0.5 = 2 seconds and ends at the scale it began with, so the loop
    // shows no jump.
    point->runAction(forever(sequence(scaleTo(0.5, 1.1F), scaleTo(1.0, 0.9F), scaleTo(0.5, 1.0F))));
    _redPoint = &_rank->add(std::move(point), 1);
}

// Keeps _cells in step with the model's list. A change without data or for a room that is not
// listed is ignored. Refilling a cell moves nothing, so only the other kinds lay the cells out
// again.
void ArenaView::onList(const ArenaListChange& change) {
    _tip->setVisible(model().isJoin());
    switch (change.type) {
        case ArenaModel::LIST_INIT:
            // A second list replaces the first: no room is shown twice.
            for (Cell& cell : _cells) cell.node->removeFromParent();
            _cells.clear();
            for (const ArenaRoom& room : model().getArenaList()) addCell(room);
            layoutCells();
            break;
        case ArenaModel::LIST_CHANGE:
            if (!change.data) break;
            if (Cell* cell = cellOf(change.data->roomId)) fillCell(*cell, *change.data);
            break;
        case ArenaModel::LIST_ADD:
            if (!change.data) break;
            addCell(*change.data);
            layoutCells();
            break;
        case ArenaModel::LIST_REMOVE: {
            if (!change.data) break;
            auto it = std::ranges::find_if(_cells, [&](const Cell& c) { return c.room.roomId == change.data->roomId; });
            if (it == _cells.end()) break;
            // The node is removed before its cell is erased, because the cell holds the pointer to
            // it.
            it->node->removeFromParent();
            _cells.erase(it);
            // Later cells move up one place: after index 1 is removed, the cell at index 2 goes
            // from the left of the second row to the right of the first.
            layoutCells();
            break;
        }
        default: break;
    }
}

// Clones the template, records the cell and fills it. Its place is left to layoutCells, which the
// caller has to run afterwards. The returned reference should not be kept across later adds or
// removals.
ArenaView::Cell& ArenaView::addCell(const ArenaRoom& room) {
    Node& node = _list->inner().add(cloneTemplate(*_template));
    // layoutCells and updateMarker reckon a cell's position from its bottom left corner.
    node.setAnchor({0, 0});
    _cells.push_back({.node = &node, .room = room});
    Cell& cell = _cells.back();
    fillCell(cell, room);
    // The click keeps the room id and not the cell, since cells shift when others are removed;
    // onCellTouched looks the cell up again and so sees its latest data.
    const int32_t roomId = room.roomId;
    needChild<Widget>(node, "imgItemBg").onClick([this, roomId] { onCellTouched(roomId); });
    return cell;
}

// Serves new cells and refreshed ones alike, so lock, overlay and seats are set both ways and
// nothing stays from the earlier data. Without a config row the name, award and cost keep what
// they showed.
void ArenaView::fillCell(Cell& cell, const ArenaRoom& room) {
    cell.room = room;
    Node& node = *cell.node;
    needChild(node, "imgLock").setVisible(room.hasPassword);
    needChild(node, "pnlBegan").setVisible(room.isBegan);
    if (auto* began = findChild<Text>(&node, "txtBegan")) began->setText(_T("ARENA_BEGINNING"));
    needChild<Text>(node, "txtAwardTitle").setText(_T("ARENA_AWARD_TITLE"));
    needChild<Text>(node, "txtCostTitle").setText(_T("ARENA_JOIN_COST_TITLE"));
    if (const ArenaConfig* row = findArenaConfig(_C<ArenaConfig>(), room.type, room.level)) {
        auto& name = needChild<Text>(node, "txtName");
        name.setText(arenaRoomName(*row, room.roomId));
        // A level outside the range takes the nearest colour: 0 gives index 0, 6 gives index 3.
        const int level = std::clamp(room.level, 1, 4);
        name.setColor(LEVEL_COLORS[level - 1]);
        // Only the first award is shown; one without a goods id leaves the line as it was.
        if (!row->award.empty() && row->award.front().goodsId)
            showGoods(node, "txtAward", "imgAwardIcon", *row->award.front().goodsId, row->award.front().amount);
        if (row->bet.goodsId) showGoods(node, "txtCost", "imgCostIcon", *row->bet.goodsId, row->bet.amount);
    }
    // Hiding all seats first makes a member who left disappear. Seats go by pos and not by list
    // order: with members at 1 and 3, seat 2 stays empty.
    for (int seat = 1; seat <= ArenaModel::PLAYER_COUNT; ++seat)
        needChild(node, fmt::format("pnlAvatar{}", seat)).setVisible(false);
    for (const ArenaMember& member : room.players) {
        // Skipped before a panel name is built from a position that has no seat.
        if (member.pos < 1 || member.pos > ArenaModel::PLAYER_COUNT) continue;
        Node& slot = needChild(node, fmt::format("pnlAvatar{}", member.pos));
        slot.setVisible(true);
        needChild<ImageView>(slot, "imgAvatar").setImage(fmt::format("avatars/avatar_{}.png", member.avatar));
    }
}

// Null when the room is not listed, which callers must test. The pointer is for use at once,
// before cells are added or removed.
ArenaView::Cell* ArenaView::cellOf(int32_t roomId) {
    auto it = std::ranges::find_if(_cells, [roomId](const Cell& c) { return c.room.roomId == roomId; });
    return it == _cells.end() ? nullptr : &*it;
}

void ArenaView::layoutCells() {
    const Size cellSize = _template->size();
    // Five cells give (5 + 1) / 2 = 3 rows.
    const size_t rowCount = (_cells.size() + 1) / 2;  // two cells a row, the last one maybe alone
    const auto rows = static_cast<float>(rowCount);
    Size inner = _list->innerSize();
    // The inner area only grows here; after removals it keeps its height, and the rows still hang
    // from its top.
    if (inner.height < rows * cellSize.height) {
        inner.height = rows * cellSize.height;
        _list->setInnerSize(inner);
    }
    inner = _list->innerSize();
    for (size_t i = 0; i < _cells.size(); ++i) {
        const float x = static_cast<float>(i % 2) * (cellSize.width + COLUMN_GAP);
        const size_t row = i / 2 + 1;  // whole rows down to this cell's bottom
        // y counts up from the bottom: with an inner height of 600 and cells 200 high, cells 0 and
        // 1 sit at 400, cells 2 and 3 at 200.
        const float y = inner.height - static_cast<float>(row) * cellSize.height;
        _cells[i].node->setPosition(x, y);
    }
    // Comes last because the marker is placed from the cell positions just set.
    updateMarker();
}

// Shows the marker beside the player's own room, or stops and hides it when he waits in none.
// Called again after each layout and each join or cancel.
void ArenaView::updateMarker() {
    ArenaModel& arena = model();
    if (!arena.isJoin()) {
        _marker->stopAllActions();
        _marker->setVisible(false);
        _blinking = false;
        return;
    }
    Cell* cell = cellOf(arena.getMyRoomId());
    // The player's room may have no cell yet, before the list has come; layoutCells calls again
    // once it has.
    if (!cell) return;
    const Size size = _template->size();
    const Vec2 at = cell->node->position();
    // A cell whose middle lies left of the list's middle gets the marker on its right side, any
    // other on its left.
    const bool left = at.x + size.width / 2 < _list->innerSize().width / 2;
    _marker->setPosition(left ? at.x + size.width + MARKER_GAP : at.x - MARKER_GAP, at.y + size.height / 2);
    // Taking the absolute value makes the flip repeatable: an arrow at -0.8 stays at -0.8 in the
    // left column instead of turning back.
    _arrow->setScaleX(left ? -std::abs(_arrow->scaleX()) : std::abs(_arrow->scaleX()));
    _marker->setVisible(true);
    // A blink already running is left alone, since another call would add a second endless action.
    // The opacity is reset because an earlier blink may have been stopped halfway through a fade.
    if (!_blinking) {
        _marker->setOpacity(255);
        _marker->runAction(forever(sequence(fadeOut(BLINK_SECONDS), fadeIn(BLINK_SECONDS))));
        _blinking = true;
    }
}

void ArenaView::refreshJoin() {
    ArenaModel& arena = model();
    _tip->setVisible(arena.isJoin());
    // From the start signal on, the strip keeps the seconds left and the way to give up.
    if (arena.getBeginRoomId()) return;
    const ArenaRoom* own = arena.getJoinArena();
    if (!own) return;
    if (const ArenaConfig* row = findArenaConfig(_C<ArenaConfig>(), own->type, own->level))
        _line->setString(fmt::sprintf(JOIN_LINE, row->name, own->roomId, static_cast<int>(own->players.size()),
                                      ArenaModel::PLAYER_COUNT));
    // Set even without a config row, so the button matches the waiting state when the line could
    // not be written.
    _exit = ExitAction::CANCEL;
}

void ArenaView::onBegan() {
    ArenaModel& arena = model();
    _tip->setVisible(arena.isJoin());
    const auto begin = arena.getBeginTime();
    // Also called when the lobby opens, so with no start signal it only sets whether the strip is
    // visible.
    if (!arena.getBeginRoomId() || !begin) return;
    _exit = ExitAction::GIVE_UP;
    const double at = *begin;
    // Captures the begin time by value, and the timer takes a copy of this lambda, because both
    // locals are gone when it ticks.
    auto show = [this, at] {
        _line->setString(fmt::sprintf(_T("ARENA_LEFT_TIME_LABEL"), std::max(0.0, at - arenaNow())));
    };
    show();
    // A repeated start signal replaces the countdown; without this the earlier timer would go on
    // writing to the same line.
    stopTimer();
    _timer = engine().scheduler().every(lifetime(), TICK, [this, at, show] {
        if (at - arenaNow() <= 0) return stopTimer();
        show();
    });
}

void ArenaView::onCellTouched(int32_t roomId) {
    ArenaModel& arena = model();
    Cell* cell = cellOf(roomId);
    if (!cell) return;
    // Tested before the password, so a player waiting in a locked room gets the tip and not the
    // prompt for it.
    if (arena.isJoin() && arena.getMyRoomId() == roomId) return viewMgr().showTip({.text = _T("ARENA_ALREADT_ENTER")});
    if (cell->room.hasPassword) return void(viewMgr().show(ARENA_PWD_VIEW, {.room = cell->room}));
    ctrls().get<ArenaCtrl>().joinArena(
        {.roomId = cell->room.roomId, .type = cell->room.type, .level = cell->room.level});
}

// _exit decides what the strip's button does: before the start signal it cancels at once, after it
// the player is asked first.
void ArenaView::onExitTouched() {
    if (_exit == ExitAction::CANCEL) return ctrls().get<ArenaCtrl>().cancelJoinArena();
    // Read before the question is shown, so the answer gives up the room it was asked about.
    const int32_t roomId = model().getMyRoomId();
    viewMgr().alert({.type = AlertViewType::CONFIRM,
                     .title = _T("ARENA_TITLE"),
                     .content = _T("ARENA_GIVE_UP"),
                     .buttons = {{.handler = [self = Ref<ArenaView>(this), roomId] {
                         ctrls().get<ArenaCtrl>().giveUpArena(roomId, [self] {
                             // The lobby may have closed before the reply. If it is still there,
                             // the strip goes back to cancelling, ready for the next room joined.
                             if (!self) return;
                             self->stopTimer();
                             self->_tip->setVisible(false);
                             self->_exit = ExitAction::CANCEL;
                         });
                     }}}});
}

// The zero marks that no timer runs, so this can be called at any time, also from within the tick.
void ArenaView::stopTimer() {
    if (_timer) engine().scheduler().cancel(_timer);
    _timer = 0;
}

void ArenaView::onExit() {
    stopTimer();
    ViewBase::onExit();
}

}  // namespace ondavel
