/*
 * Moves the number guessing between server and model: two pushes, for a drawn code and for the
 * next round, and requests for the board, a bet and two kinds of round detail. Answers and pushes
 * are rewritten as the model's structs, while a refusal only shows its tip. Fields the server may
 * leave out get a marker of their own on the way, so the model can tell a missing value from a
 * zero.
 */
#include "app/ctrls/lucky_ticket_ctrl.h"

#include "app/messages/m_pot.h"
#include "app/views/view_mgr.h"
#include "engine/core/log.h"
#include "proto/pot.pb.h"

namespace ondavel {
namespace {

std::vector<LuckyTicketRound> roundsOf(const google::protobuf::RepeatedPtrField<pot::RoundCode>& list) {
    std::vector<LuckyTicketRound> rounds;
    for (const pot::RoundCode& row : list) rounds.push_back({.round = row.round(), .code = row.code()});
    return rounds;
}

// Both detail requests send their round wrapped in this message, so the two bodies are built
// alike.
pot::RoundQuery queryOf(int32_t round) {
    pot::RoundQuery query;
    query.set_data(round);
    return query;
}

}  // namespace

LuckyTicketCtrl::LuckyTicketCtrl() {
    addEvent(M_Pot::onCodeOpen, [this](const ServerEvent<pot::CodeOpen>& event) {
        if (!event.data) return logWarning("{} came without its code: ignored", event.name);
        // A countdown the server left out becomes -1, since protobuf's getter alone would return a
        // default that looks like a real time. A sent 0 stays 0. The next-round push and getInfo
        // use the same marker.
        getModel().codeOpen(
            {.luckyNum = event.data->lucky_num(), .leftSec = event.data->has_left_sec() ? event.data->left_sec() : -1});
    });
    addEvent(M_Pot::onSendAward, [this](const ServerEvent<pot::NextRound>& event) {
        if (!event.data) return logWarning("{} came without its round: ignored", event.name);
        getModel().nextRoundOpen({.round = event.data->round(),
                                  .goldNum = event.data->gold_num(),
                                  .leftSec = event.data->has_left_sec() ? event.data->left_sec() : -1});
    });
}

void LuckyTicketCtrl::getInfo() {
    request(M_Pot::getInfo, [this](const RequestResult<pot::PotInfo>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        const pot::PotInfo& info = *result.data;
        // The whole board goes over in one call, so its round, gold and both code lists come from
        // the same answer.
        getModel().setInfo({.curRound = info.cur_round(),
                            .goldNum = info.gold_num(),
                            .isOpen = info.is_open(),
                            .luckyNum = info.lucky_num(),
                            .leftSec = info.has_left_sec() ? info.left_sec() : -1,
                            .list = roundsOf(info.list()),
                            .sysList = roundsOf(info.sys_list())});
    });
}

void LuckyTicketCtrl::bet(const std::string& code, int32_t num) {
    pot::Bet body;
    body.set_code(code);
    body.set_num(num);
    // The answer has no body, so the bet is packed into a record before sending and kept by the
    // callback. The model thus books exactly the code and number that were asked for, and only
    // once the server has accepted them.
    request(M_Pot::bet, body,
            [this, record = LuckyBetRecord{.code = code, .num = num}](const RequestResult<NoBody>& result) {
                if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
                getModel().betSuc(record);
            });
}

void LuckyTicketCtrl::getHistoryDetail(int32_t round) {
    request(M_Pot::getHistoryDetail, queryOf(round), [this](const RequestResult<pot::HistoryDetail>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // `own` separates the role's bets from the round's general results, as both requests fill
        // the same struct.
        LuckyRoundDetail detail{.round = result.data->round(), .luckyNum = result.data->lucky_num(), .own = true};
        // A bet without a position is passed on as nullopt, not as the getter's default, which
        // could be taken for a real position.
        for (const pot::BetDetail& row : result.data->list())
            detail.list.push_back({.code = row.code(),
                                   .num = row.num(),
                                   .goldNum = row.gold_num(),
                                   .pos = row.has_pos() ? std::optional(row.pos()) : std::nullopt});
        getModel().setHistoryDetail(detail);
    });
}

void LuckyTicketCtrl::getRoundDetail(int32_t round) {
    request(M_Pot::getRoundDetail, queryOf(round), [this](const RequestResult<pot::RoundDetail>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        LuckyRoundDetail detail{.round = result.data->round(), .luckyNum = result.data->lucky_num(), .own = false};
        // Tier rows carry no code, so that field keeps its default; their position is set for each
        // row, unlike in the bet rows above.
        for (const pot::TierDetail& row : result.data->list())
            detail.list.push_back({.num = row.num(), .goldNum = row.gold_num(), .pos = row.pos()});
        getModel().setRoundDetail(detail);
    });
}

}  // namespace ondavel
