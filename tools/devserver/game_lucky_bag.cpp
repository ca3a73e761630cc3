// The lucky bags: every new role owns three, has won nothing yet, and sees what other players won lately.
#include <array>

#include "app/messages/m_lucky_bag.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_record.h"
#include "proto/lucky_bag.pb.h"

namespace ondavel {
namespace {

constexpr int32_t welcomeBags = 3;

struct Win {
    const char* nickname;
    const char* goodsName;
};

// Newest first; the prize names are those of lucky_bag_config.
constexpr std::array latestWins{Win{"深海渔夫", "50000"}, Win{"Nelayan", "Crit(12小时)"}, Win{"浪里白条", "1000000"},
                                Win{"海鸥", "30000"}};

}  // namespace

void addLuckyBagRequests(GameRoutes& routes, ServerState&) {
    routes.forRole(M_LuckyBag::getInfo, [](GameClient&, RoleRecord&, NoBody) -> Reply<lucky_bag::LuckyBagInfo> {
        lucky_bag::LuckyBagInfo info;
        info.set_bag_num(welcomeBags);
        for (const Win& win : latestWins) {
            lucky_bag::WinRecord* record = info.add_sys_records();
            record->set_nickname(win.nickname);
            record->set_goods_name(win.goodsName);
        }
        return info;
    });
    routes.forRole(M_LuckyBag::getGoodsRecords,
                   [](GameClient&, RoleRecord& role, NoBody) -> Reply<lucky_bag::GoodsRecords> {
                       lucky_bag::GoodsRecords records;
                       for (const PrizeRecord& prize : role.luckyBagPrizes) {
                           lucky_bag::GoodsRecord* record = records.add_records();
                           record->set_goods_name(prize.goodsName);
                           record->set_time(prize.time);
                           record->set_status(prize.status);
                       }
                       return records;
                   });
}

}  // namespace ondavel
