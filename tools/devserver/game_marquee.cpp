// The banner's first question: what waits for this role (its welcome and the standing notice). The news after it
// comes as pushes from the marquee board.
#include "app/messages/m_marquee.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/marquee_board.h"
#include "proto/marquee.pb.h"

namespace ondavel {

void addMarqueeRequests(GameRoutes& routes, const MarqueeBoard& board) {
    routes.forRole(M_Marquee::getMessage, [&board](GameClient&, RoleRecord& role, const NoBody&) {
        return Reply<marquee::MarqueeList>(board.waiting(role));
    });
}

}  // namespace ondavel
