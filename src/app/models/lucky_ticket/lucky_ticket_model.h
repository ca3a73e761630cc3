#pragma once

#include <optional>

#include "app/models/lucky_ticket/code_open_info.h"
#include "app/models/lucky_ticket/lucky_guess_suc.h"
#include "app/models/lucky_ticket/lucky_round_detail.h"
#include "app/models/lucky_ticket/lucky_ticket_info.h"
#include "app/models/lucky_ticket/next_round_info.h"
#include "app/models/model_base.h"

namespace ondavel {

// The number guessing's rounds. Made with the board's first opening, it follows the draws and the next rounds from
// then on, board open or not; it keeps no prize logic, the server draws and pays.
class LuckyTicketModel : public ModelBase {
public:
    // The board's two lists, also the kinds of rows the details popup shows.
    enum Type : int { SELF = 1, RECORD = 2 };

    static constexpr ModelEvent<> EVENT_GET_INFO{"EVENT_GET_INFO"};
    static constexpr ModelEvent<LuckyGuessSuc> EVENT_GUESS_SUC{"EVENT_GUESS_SUC"};
    static constexpr ModelEvent<LuckyRoundDetail> EVENT_GET_RECORD_SUC{"EVENT_GET_RECORD_SUC"};
    static constexpr ModelEvent<> EVENT_CODE_OPEN{"EVENT_CODE_OPEN"};
    static constexpr ModelEvent<> EVENT_NEXT_ROUND_OPEN{"EVENT_NEXT_ROUND_OPEN"};

    void setInfo(LuckyTicketInfo info);
    // None before the first answer.
    const LuckyTicketInfo* getInfo() const { return _info ? &*_info : nullptr; }
    // A first bet in the current round puts that round in front of the own list; every bet shows its tip.
    void betSuc(const LuckyBetRecord& record);
    // The draw: the code joins the past draws in front and the own row of the round. Ignored before the first answer.
    void codeOpen(const CodeOpenInfo& body);
    // The next round opens; the lists keep their rows. Ignored before the first answer.
    void nextRoundOpen(const NextRoundInfo& body);
    void setHistoryDetail(const LuckyRoundDetail& detail);
    void setRoundDetail(const LuckyRoundDetail& detail);

private:
    std::optional<LuckyTicketInfo> _info;
};

}  // namespace ondavel
