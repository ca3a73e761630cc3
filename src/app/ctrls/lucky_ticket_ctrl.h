#pragma once

#include <string>
#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/models/lucky_ticket/lucky_ticket_model.h"

namespace ondavel {

// The number guessing on the server. Made with the board's first opening, it hears the draws and the next rounds from
// then on, until the controllers are reset. A refused request shows its tip and changes nothing.
class LuckyTicketCtrl : public Ctrl<LuckyTicketModel> {
public:
    static constexpr std::string_view KEY = "lucky_ticket";

    // Listens to the draws and the next rounds on the current session.
    LuckyTicketCtrl();

    virtual void getInfo();
    // `num` bets on `code`; the server charges the cards.
    void bet(const std::string& code, int32_t num);
    // The role's bets in `round`, and that round's results by tier.
    virtual void getHistoryDetail(int32_t round);
    virtual void getRoundDetail(int32_t round);
};

}  // namespace ondavel
