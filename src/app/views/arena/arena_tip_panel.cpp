/*
 * Drives the arena banner as a small state machine: waiting for members, counting down, or
 * offering the way back into a running match. Model events pick the state through setMatching,
 * setReady and setDoing, which switch between two sub-panels; what a press on a button does
 * depends on _state. The countdown runs on a timer that ends by asking the controller to enter the
 * room. onCreate also reads the model once, so a banner built late takes up the state already
 * reached.
 */
#include "app/views/arena/arena_tip_panel.h"

#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/arena_ctrl.h"
#include "app/views/arena/arena_room_name.h"
#include "config/arena_config.h"
#include "engine/core/lifetime.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

ArenaModel& model() {
    return ctrls().get<ArenaCtrl>().getModel();
}

const ArenaConfig* rowOf(int type, int level) {
    return findArenaConfig(_C<ArenaConfig>(), type, level);
}

}  // namespace

ArenaTipPanel::ArenaTipPanel() : ViewBase(UI_FILE) {}

ArenaTipPanel::~ArenaTipPanel() = default;

void ArenaTipPanel::onCreate() {
    _waiting = &needUIChild("pnlWaiting");
    _doing = &needUIChild("pnlDoing");
    _title = &needChild<Text>(*_waiting, "txtTitle");
    _doingTitle = &needChild<Text>(*_doing, "txtTitle");
    auto& cancel = needChild<Button>(*_waiting, "btnCancelJoin");
    auto& enter = needChild<Button>(*_doing, "btnEnter");
    Node& lineAt = needChild(*_waiting, "pnlLine");
    // The caption may be absent from the layout, so its uses test for null.
    _cancelCaption = findChild<Text>(&cancel, "txtBtn");
    needChild<Text>(*_doing, "txtDoing").setText(_T("ARENA_DOING"));
    if (auto* caption = findChild<Text>(&enter, "txtBtn")) caption->setText(_T("ARENA_ENTER_LABEL"));
    auto line = make<HTMLLabel>(HTMLLabelParams{.fontSize = LINE_FONT_SIZE});
    line->setAnchor({0.5F, 0.5F});
    line->setPosition(lineAt.position());
    _line = &_waiting->add(std::move(line));

    cancel.onClick([this] { onCancel(); });
    enter.onClick([this] {
        // _doingRoom keeps its value when the banner leaves the DOING state, so the state has to
        // be tested as well.
        if (_state == DOING && _doingRoom) ctrls().get<ArenaCtrl>().enterArena(*_doingRoom);
    });

    ArenaModel& arena = model();
    setModel(&arena);
    addModelEvent(ArenaModel::EVENT_ARENA_BEGAN, [this](int32_t roomId) {
        ctrls().get<ArenaCtrl>().freezeEvents();
        setVisible(true);
        setReady(roomId);
    });
    addModelEvent(ArenaModel::EVENT_UPDATE_JOIN_NUM, [this] { refresh(); });
    addModelEvent(ArenaModel::EVENT_GET_DOING_ARENA, [this] {
        setVisible(true);
        setDoing(model().getDoingArena());
    });
    addModelEvent(ArenaModel::EVENT_CANCEL_JOIN_SUC, [] { viewMgr().showTip({.text = _T("ARENA_CANCEL_JOIN_SUC")}); });

    _waiting->setVisible(true);
    _doing->setVisible(false);
    // The waiting room is shown first and then overridden: a start time still ahead turns the
    // banner into the countdown. A start time already past is not taken up, since the timer would
    // enter the room on its first tick.
    const ArenaRoom* own = arena.getJoinArena();
    setVisible(own != nullptr);
    setMatching(own);
    if (const auto begin = arena.getBeginTime(); begin && *begin > arenaNow() && arena.getBeginRoomId()) {
        setReady(*arena.getBeginRoomId());
        setVisible(true);
    } else if (!own && arena.isDoingArena()) {
        // A player who comes back during his match finds it here, with the way back in.
        setVisible(true);
        setDoing(arena.getDoingArena());
    }
}

// Ties the banner to the membership. setMatching leaves the READY state alone, so when no joined
// room is left the state is reset and the timer stopped here.
void ArenaTipPanel::refresh() {
    const ArenaRoom* own = model().getJoinArena();
    setVisible(own != nullptr);
    setMatching(own);
    if (!own) {
        _state = NONE;
        stopTimer();
    }
}

void ArenaTipPanel::setMatching(const ArenaRoom* room) {
    _waiting->setVisible(true);
    _doing->setVisible(false);
    // A running countdown keeps its title, line and button caption when the member count changes.
    if (_state == READY) return;
    if (!room) {
        _state = NONE;
        return;
    }
    // With no config row the old title and line stay, but the state still becomes MATCHING and the
    // button cancels.
    if (const ArenaConfig* row = rowOf(room->type, room->level)) {
        _title->setText(row->name);
        _line->setString(
            fmt::sprintf(_T("ARENA_MATCHING"), static_cast<int>(room->players.size()), ArenaModel::PLAYER_COUNT));
    }
    if (_cancelCaption) _cancelCaption->setText(_T("ARENA_CANCEL_LABEL"));
    _state = MATCHING;
    _room = *room;
}

void ArenaTipPanel::setReady(int32_t roomId) {
    _waiting->setVisible(true);
    _doing->setVisible(false);
    // With no begin time the countdown counts as over: the line shows zero and the first tick
    // enters the room. The value is captured by the timer, so a later change in the model takes
    // effect only through another setReady.
    const double begin = model().getBeginTime().value_or(arenaNow());
    _title->setText(_T("ARENA_START_TITLE"));
    if (_cancelCaption) _cancelCaption->setText(_T("ARENA_GIVE_UP_LABEL"));
    showLeft(begin - arenaNow());
    // The old timer must be cancelled before its id is overwritten, or it would tick on and enter
    // the arena as well.
    stopTimer();
    _timer = engine().scheduler().every(lifetime(), TICK, [this, begin, roomId] {
        const double left = begin - arenaNow();
        // The fifth tick of a countdown begun with its signal lands on the begin time: a rounding of the clock's
        // steps must not put it a tick later.
        if (left <= TICK_SLACK) {
            // With 0.0005 seconds left this tick enters; with 0.002 left it would only redraw, and
            // the next one would enter. The timer stops first so that the request is sent once.
            stopTimer();
            ctrls().get<ArenaCtrl>().enterArena(roomId);
            return;
        }
        showLeft(left);
    });
    _state = READY;
    _readyRoom = roomId;
}

void ArenaTipPanel::setDoing(const DoingArena* doing) {
    _waiting->setVisible(false);
    _doing->setVisible(true);
    // Null switches the panels but leaves the state and the room as they were.
    if (!doing) return;
    if (const ArenaConfig* row = rowOf(doing->type, doing->level)) _doingTitle->setText(row->name);
    _state = DOING;
    _doingRoom = doing->roomId;
}

// One button with two meanings: leaving a waiting room happens at once, giving up after the start
// signal asks first. In the other states it does nothing.
void ArenaTipPanel::onCancel() {
    if (_state == MATCHING) return ctrls().get<ArenaCtrl>().cancelJoinArena();
    if (_state != READY) return;
    // Copied so that the answer applies to the room the question was asked about, even if
    // _readyRoom changes while the box is open.
    const int32_t roomId = _readyRoom;
    viewMgr().alert({.type = AlertViewType::CONFIRM,
                     .title = _T("ARENA_TITLE"),
                     .content = _T("ARENA_GIVE_UP"),
                     .buttons = {{.handler = [self = Ref<ArenaTipPanel>(this), roomId] {
                         // The banner may have gone with its HUD while the box was open.
                         ctrls().get<ArenaCtrl>().giveUpArena(roomId, [self] {
                             // The countdown goes on while the box is open and stops only when
                             // this callback runs.
                             if (!self) return;
                             self->stopTimer();
                             self->setVisible(false);
                             self->_state = NONE;
                         });
                     }}}});
}

void ArenaTipPanel::showLeft(double left) {
    _line->setString(fmt::sprintf(_T("ARENA_START_LEFT_TIME"), left > 0 ? left : 0.0));
}

// Zero means no timer, which is what counting() reads, so a second call does nothing.
void ArenaTipPanel::stopTimer() {
    if (_timer) engine().scheduler().cancel(_timer);
    _timer = 0;
}

void ArenaTipPanel::onExit() {
    // A banner taken off the scene but still alive would otherwise go on counting and enter the
    // match.
    stopTimer();
    ViewBase::onExit();
}

}  // namespace ondavel
