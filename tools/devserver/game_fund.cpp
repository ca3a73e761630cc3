// The treasure hunt's join and the exchange shop's exchange: both need a contact that a prize can be sent to, and
// both charge treasure cards, told by the balance push before the reply.
#include <algorithm>
#include <cctype>

#include "app/errors/fund_error.h"
#include "app/errors/game_error.h"
#include "app/messages/m_fund.h"
#include "app/messages/m_role.h"
#include "devserver/fund_hall.h"
#include "devserver/game_client.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "proto/fund.pb.h"

namespace ondavel {
namespace {

// No contact, or one that names no phone number, name, province, city or address to send to.
std::optional<ErrorCode> contactFault(const RoleRecord& role) {
    if (!role.contact) return FundError::addressEmpty;
    const DeliveryContact& c = *role.contact;
    // The test for empty is needed because all_of is true for an empty range. The lambda takes
    // unsigned char because isdigit is undefined for the negative values a plain char can hold. A
    // plus sign or a space makes the number fail.
    const bool digits = !c.phoneNum.empty() && std::all_of(c.phoneNum.begin(), c.phoneNum.end(),
                                                           [](unsigned char ch) { return std::isdigit(ch); });
    if (!digits || c.name.empty() || c.province.empty() || c.city.empty() || c.address.empty())
        return FundError::addressError;
    return std::nullopt;
}

// Shifts the epoch time by the clock's UTC offset, so the result reads as local wall time and must
// not be compared with plain epoch stamps. An offset of 28,800 seconds adds 28,800,000 ms; the
// cast makes the multiplication 64-bit.
int64_t localMillis(const ServerState& state) {
    return state.clock().epochMillis() + static_cast<int64_t>(state.clock().utcOffsetSeconds()) * 1000;
}

// Does not check the balance itself: a caller must first compare role.treasure with the cards it
// takes, as both handlers below do.
void charge(GameClient& client, RoleRecord& role, int32_t cards) {
    role.treasure -= cards;
    client.push(M_Role::onTreasureUpdate, role.treasure);
}

}  // namespace

void addFundRequests(GameRoutes& routes, ServerState& state) {
    routes.forRole(M_Fund::join,
                   [&state](GameClient& client, RoleRecord& role, const fund::JoinInfo& body) -> Reply<NoBody> {
                       FundHall& hall = state.fund();
                       // The hall's check comes before the contact and the balance, so a role with
                       // several faults is told only this one.
                       switch (hall.check(body.item_id(), body.round(), body.join_num())) {
                           case FundHall::Joined::ok: break;
                           case FundHall::Joined::noItem:
                           case FundHall::Joined::badCount: return refuse(SystemError::argument);
                           case FundHall::Joined::staleRound:
                           case FundHall::Joined::tooMany: return refuse(SystemError::illegalOperation);
                       }
                       if (auto fault = contactFault(role)) return refuse(*fault);
                       if (role.treasure < body.join_num()) return refuse(GameError::treasureNotEnough);
                       // No refusal follows from here on, so the cards are never taken for a join
                       // that is then turned down.
                       charge(client, role, body.join_num());
                       hall.join(body.item_id(), body.join_num(), role.id, role.nickname, localMillis(state));
                       return NoBody{};
                   });
    routes.forRole(M_Fund::exchange, [&state](GameClient& client, RoleRecord& role, int32_t itemId) -> Reply<NoBody> {
        FundHall& hall = state.fund();
        const FundHall::Offer* offer = hall.findOffer(itemId);
        // An unknown item has no offer, and the price below is read through this pointer.
        if (!offer) return refuse(SystemError::argument);
        if (auto fault = contactFault(role)) return refuse(*fault);
        if (role.treasure < offer->price) return refuse(GameError::treasureNotEnough);
        charge(client, role, offer->price);
        // The hall gets the offer found above, the same one whose price was just charged.
        hall.exchange(*offer, role.id, localMillis(state));
        return NoBody{};
    });
}

}  // namespace ondavel
