/*
 * Carries the arena's talk with the server: room list, membership, matches, results and rankings.
 * Each request's callback shows the error on refusal and leaves the model alone; on success it
 * hands the outcome to the model, while the constructor's listeners feed the same model from
 * pushes. A match's pushes may come before its scene can take them, so freezeEvents holds them in
 * the session, and they are then either replayed by unfreezeEvents or dropped by giveUpArena.
 */
#include "app/ctrls/arena_ctrl.h"

#include <utility>

#include "app/ctrls/game_ctrl.h"
#include "app/messages/m_catch_fish.h"
#include "app/messages/m_rank.h"
#include "app/views/catch_fish/catch_fish_view_name.h"
#include "app/views/marquee/marquee_view_name.h"
#include "engine/core/log.h"
#include "proto/catch_fish.pb.h"
#include "proto/rank.pb.h"

namespace ondavel {
namespace {

std::vector<ArenaMember> membersOf(const google::protobuf::RepeatedPtrField<catch_fish::ArenaPlayer>& players) {
    std::vector<ArenaMember> members;
    for (const catch_fish::ArenaPlayer& player : players)
        members.push_back({.pos = player.pos(), .avatar = player.avatar()});
    return members;
}

// The password's text stays in the message, which goes with the reply.
ArenaRoom roomOf(const catch_fish::ArenaRoom& room) {
    // An empty password counts as none, as in RoomRequest: a field set to no text gives false, one
    // set to "12" gives true.
    return {.roomId = room.room_id(),
            .type = room.type(),
            .level = room.level(),
            .hasPassword = room.has_password() && !room.password().empty(),
            .isBegan = room.is_began(),
            .players = membersOf(room.players())};
}

catch_fish::ArenaRequest requestOf(const ArenaCtrl::RoomRequest& room, bool withRoom) {
    catch_fish::ArenaRequest body;
    // Create leaves the id unset, as the new room's id is known only from the reply.
    if (withRoom) body.set_room_id(room.roomId);
    body.set_type(room.type);
    body.set_level(room.level);
    body.set_password(room.password);
    return body;
}

// One converter for the day's and the week's ranking, which differ only in the setter that takes
// the result.
ArenaRankList rankListOf(const rank::ArenaRankList& reply) {
    ArenaRankList list{.lastPos = reply.last_pos()};
    for (const rank::ArenaRankRow& row : reply.list())
        list.list.push_back(
            {.pos = row.pos(), .nickname = row.nickname(), .score = row.score(), .awardName = row.award_name()});
    return list;
}

// Gives the body or null, so that a handler can test and use it in one `if`. The pointer reaches
// into the event and is good only while the handler runs.
template <class Body>
const Body* bodyOf(const ServerEvent<Body>& event) {
    if (event.data) return &*event.data;
    logWarning("{} came without its body: ignored", event.name);
    return nullptr;
}

}  // namespace

ArenaCtrl::ArenaCtrl() {
    // The handlers hold the model itself, not the controller, so this object must stay in place as
    // long as they listen.
    ArenaModel& model = getModel();
    addEvent(M_CatchFish::onJoinArenaInfoUpdate, [&model](const ServerEvent<catch_fish::ArenaRoom>& event) {
        if (const auto* room = bodyOf(event)) model.updateArenaInfo(roomOf(*room));
    });
    addEvent(M_CatchFish::onArenaBegin, [&model](const ServerEvent<int32_t>& event) {
        if (const auto* roomId = bodyOf(event)) model.arenaBegan(*roomId);
    });
    addEvent(M_CatchFish::onArenaOver, [&model](const ServerEvent<catch_fish::ArenaOver>& event) {
        std::vector<ArenaOverItem> items;
        // Unlike the other pushes, an end without a body is not ignored: the model is still told,
        // with an empty list, so that the match ends there too.
        if (event.data)
            for (const catch_fish::ArenaOverItem& item : event.data->items())
                items.push_back({.rank = item.rank(),
                                 .score = item.score(),
                                 .nickname = item.nickname(),
                                 .point = item.point(),
                                 .award = item.award(),
                                 .goodsId = item.goods_id()});
        model.arenaOver(items);
    });
    addEvent(M_CatchFish::onPlayerStateUpdate, [&model](const ServerEvent<catch_fish::PlayerStateInfo>& event) {
        if (const auto* body = bodyOf(event))
            model.updatePlayerState({.roleId = body->role_id(), .state = body->state()});
    });
    addEvent(M_CatchFish::onArenaGoldUpdate, [&model](const ServerEvent<catch_fish::ArenaGoldInfo>& event) {
        if (const auto* body = bodyOf(event)) model.updateArenaGold({.roleId = body->role_id(), .gold = body->gold()});
    });
}

void ArenaCtrl::getArenaList() {
    request(M_CatchFish::getArenaList, [this](const RequestResult<catch_fish::ArenaRoomList>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // A reply without a body reads as a default message: no rooms, and my_room_id at its
        // default.
        const auto reply = result.data.value_or(catch_fish::ArenaRoomList());
        std::vector<ArenaRoom> rooms;
        for (const catch_fish::ArenaRoom& room : reply.rooms()) rooms.push_back(roomOf(room));
        getModel().setArenaList(std::move(rooms), reply.my_room_id());
    });
}

void ArenaCtrl::createArena(const RoomRequest& room) {
    request(M_CatchFish::createArena, requestOf(room, false), [this](const RequestResult<int32_t>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // Creating a room also joins it, hence the same call as in joinArena; a reply without an
        // id passes 0.
        getModel().joinSuc(result.data.value_or(0));
    });
}

void ArenaCtrl::joinArena(const RoomRequest& room) {
    request(M_CatchFish::joinArena, requestOf(room, true), [this](const RequestResult<int32_t>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        getModel().joinSuc(result.data.value_or(0));
    });
}

void ArenaCtrl::cancelJoinArena() {
    request(M_CatchFish::cancelJoinArena, [this](const RequestResult<NoBody>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        getModel().cancelJoinSuc();
    });
}

void ArenaCtrl::enterArena(int32_t roomId) {
    request(M_CatchFish::enterArena, roomId, [this](const RequestResult<catch_fish::RoomInfo>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        getModel().clearJoin();
        // The windows are closed before enterRoom, so that nothing it opens is swept away with
        // them.
        viewMgr().closeAll({MARQUEE_VIEW.name});
        // The pointer leads into the reply, which goes after this callback, so enterRoom may read
        // it only during the call; a missing body is passed as null.
        ctrls().get<GameCtrl>().enterRoom(result.data ? &*result.data : nullptr, false, ARENA_CATCH_VIEW);
    });
}

void ArenaCtrl::getArenaResults() {
    request(M_CatchFish::getArenaResults, [this](const RequestResult<catch_fish::ArenaResults>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        const auto reply = result.data.value_or(catch_fish::ArenaResults());
        std::vector<ArenaRecordItem> items;
        for (const catch_fish::ArenaRecordItem& item : reply.items())
            items.push_back({.type = item.type(),
                             .level = item.level(),
                             .time = item.time(),
                             .rank = item.rank(),
                             .award = item.award(),
                             .goodsId = item.goods_id()});
        getModel().setArenaRecord(items);
    });
}

void ArenaCtrl::getDoingArena() {
    request(M_CatchFish::getDoingArena, [this](const RequestResult<catch_fish::DoingArena>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        DoingArena doing;
        // Without a body `doing` keeps its defaults, and the model is told all the same.
        if (result.data) {
            const catch_fish::DoingArena& reply = *result.data;
            // Set only when sent, so that an absent id is not mistaken for a room by the message's
            // default value.
            if (reply.has_room_id()) doing.roomId = reply.room_id();
            doing.type = reply.type();
            doing.level = reply.level();
            doing.players = membersOf(reply.players());
        }
        getModel().setDoingArena(std::move(doing));
    });
}

void ArenaCtrl::giveUpArena(int32_t roomId, std::function<void()> callback) {
    // The callback is moved into the closure because the parameter is gone when the reply comes.
    request(M_CatchFish::giveUpArena, roomId,
            [this, callback = std::move(callback)](const RequestResult<NoBody>& result) {
                if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
                // The match given up will never have its scene: what was held for it is dropped, so that its end
                // does not end the next match.
                session().unfreezeEvent(M_CatchFish::onArenaOver, true);
                // `true` drops what is held, where unfreezeEvents replays it. The three events
                // must match freezeEvents: one left out would stay held into the next match.
                session().unfreezeEvent(M_CatchFish::onPlayerStateUpdate, true);
                session().unfreezeEvent(M_CatchFish::onArenaGoldUpdate, true);
                getModel().giveUpArena();
                // Runs last, so that it sees the model after the give-up; the test is needed
                // because calling an empty std::function throws.
                if (callback) callback();
            });
}

void ArenaCtrl::getArenaDayInfo() {
    request(M_Rank::getArenaDayInfo, [this](const RequestResult<rank::ArenaRankList>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        getModel().setArenaDayRankInfo(rankListOf(result.data.value_or(rank::ArenaRankList())));
    });
}

void ArenaCtrl::getArenaWeekInfo() {
    request(M_Rank::getArenaWeekInfo, [this](const RequestResult<rank::ArenaRankList>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        getModel().setArenaWeekRankInfo(rankListOf(result.data.value_or(rank::ArenaRankList())));
    });
}

void ArenaCtrl::getAwardInfo() {
    request(M_Rank::getAwardInfo, [this](const RequestResult<rank::ArenaRankAwards>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // A missing body becomes an empty award list, and the model is still told.
        const auto reply = result.data.value_or(rank::ArenaRankAwards());
        std::vector<ArenaRankAwardItem> items;
        for (const rank::ArenaRankAwardItem& item : reply.list())
            items.push_back({.time = item.time(),
                             .rankType = item.rank_type(),
                             .pos = item.pos(),
                             .awardName = item.award_name(),
                             .status = item.status()});
        getModel().setArenaRankAward(items);
    });
}

// An event frozen here needs its line in unfreezeEvents and in giveUpArena too. The match's begin
// is not frozen, so arenaBegan is not held back.
void ArenaCtrl::freezeEvents() {
    session().freezeEvent(M_CatchFish::onArenaOver);
    session().freezeEvent(M_CatchFish::onPlayerStateUpdate);
    session().freezeEvent(M_CatchFish::onArenaGoldUpdate);
}

// The replay goes through the constructor's handlers into the model, so the scene has to be there
// first to take the news.
void ArenaCtrl::unfreezeEvents() {
    session().unfreezeEvent(M_CatchFish::onArenaOver);
    session().unfreezeEvent(M_CatchFish::onPlayerStateUpdate);
    session().unfreezeEvent(M_CatchFish::onArenaGoldUpdate);
}

}  // namespace ondavel
