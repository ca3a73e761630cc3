/*
 * Follows one guessing round from bet to draw and on to the next round. codeOpen files the drawn
 * code under curRound and nextRoundOpen then moves curRound on, so a draw has to be handled before
 * the round that follows it. The two detail setters store nothing and share one event.
 */
#include "app/models/lucky_ticket/lucky_ticket_model.h"

#include <algorithm>

#include "app/app.h"
#include "app/views/view_mgr.h"

namespace ondavel {

void LuckyTicketModel::setInfo(LuckyTicketInfo info) {
    _info = std::move(info);
    dispatchEvent(EVENT_GET_INFO);
}

void LuckyTicketModel::betSuc(const LuckyBetRecord& record) {
    // Stays false before the first answer, when there is no list to add to; the event and the tip
    // go out regardless.
    bool isNew = false;
    if (_info) {
        auto& own = _info->list;
        const int32_t round = _info->curRound;
        const bool known = std::any_of(own.begin(), own.end(), [round](const auto& row) { return row.round == round; });
        if (!known) {
            own.insert(own.begin(), LuckyTicketRound{.round = round, .code = ""});
            isNew = true;
        }
    }
    dispatchEvent(EVENT_GUESS_SUC, LuckyGuessSuc{.data = record, .isNew = isNew});
    viewMgr().showTip({.text = _T("LUCKY_TICKET_BET_SUC")});
}

void LuckyTicketModel::codeOpen(const CodeOpenInfo& body) {
    if (!_info) return;
    _info->luckyNum = body.luckyNum;
    _info->leftSec = body.leftSec;
    _info->isOpen = true;
    const int32_t round = _info->curRound;
    _info->sysList.insert(_info->sysList.begin(), LuckyTicketRound{.round = round, .code = body.luckyNum});
    auto own =
        std::find_if(_info->list.begin(), _info->list.end(), [round](const auto& row) { return row.round == round; });
    // A round the role did not bet in has no row here and gets none.
    if (own != _info->list.end()) own->code = body.luckyNum;
    dispatchEvent(EVENT_CODE_OPEN);
}

void LuckyTicketModel::nextRoundOpen(const NextRoundInfo& body) {
    if (!_info) return;
    _info->luckyNum.clear();
    _info->isOpen = false;
    _info->leftSec = body.leftSec;
    _info->goldNum = body.goldNum;
    _info->curRound = body.round;
    dispatchEvent(EVENT_NEXT_ROUND_OPEN);
}

void LuckyTicketModel::setHistoryDetail(const LuckyRoundDetail& detail) {
    dispatchEvent(EVENT_GET_RECORD_SUC, detail);
}

// Listeners tell these details from those of setHistoryDetail by what the payload holds, such as
// `own`, since the event is the same.
void LuckyTicketModel::setRoundDetail(const LuckyRoundDetail& detail) {
    dispatchEvent(EVENT_GET_RECORD_SUC, detail);
}

}  // namespace ondavel
