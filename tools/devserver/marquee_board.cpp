/*
 * Builds the marquee messages of the local server, which leave by two routes. `waiting` returns a
 * list that answers one role's question, while the other methods push a body to every connection
 * the audience function yields. No message is stored here: the only state that changes is the
 * counter for free-text ids, so whoever wants to alter or remove a text later must keep the id
 * that `say` returned.
 */
#include "devserver/marquee_board.h"

#include <fmt/format.h>

#include "app/messages/m_marquee.h"
#include "devserver/game_client.h"
#include "devserver/role_record.h"
#include "engine/core/log.h"
#include "lib/rich_text/html_label.h"
#include "proto/marquee.pb.h"

namespace ondavel {
namespace {

constexpr int32_t NORMAL = 1;
constexpr int32_t SPECIAL = 2;
// A welcome comes before the news; the standing notice after it.
constexpr int32_t WELCOME_PRIORITY = 2;
constexpr int32_t NOTICE_PRIORITY = 5;
constexpr int32_t NOTICE_ID = MarqueeBoard::FIRST_TEXT_ID;
constexpr int32_t NOTICE_TIMES = 3;
constexpr int32_t NOTICE_INTERVAL = 120;
constexpr const char* NOTICE_TEXT = "健康游戏忠告：适度游戏益脑，沉迷游戏伤身，合理安排时间，享受健康生活。";
constexpr const char* GOLD = "#ffd24a";

marquee::MarqueeItem message(int32_t id, std::string content, int32_t type, int32_t priority, int32_t times,
                             int32_t interval) {
    marquee::MarqueeItem item;
    item.set_id(id);
    item.set_content(std::move(content));
    item.set_type(type);
    item.set_priority(priority);
    item.set_times(times);
    item.set_time_interval(interval);
    item.set_left_time(0);
    return item;
}

}  // namespace

MarqueeBoard::MarqueeBoard(Audience audience) : _audience(std::move(audience)) {}

// The welcome's id is FIRST_TEXT_ID plus the role's id: role 7 gets 10007, the standing notice
// keeps 10000. Role ids must therefore stay between 1 and 99,999, since 0 would give the notice's
// id and 100,000 the first one that `say` hands out.
marquee::MarqueeList MarqueeBoard::waiting(const RoleRecord& role) const {
    marquee::MarqueeList list;
    // The nickname is the player's own text: never markup.
    *list.add_marquees() = message(FIRST_TEXT_ID + role.id,
                                   fmt::format("欢迎<font color={}>{}</font>来到Ondavel渔场，祝您满载而归！", GOLD,
                                               HTMLLabel::escape(role.nickname)),
                                   SPECIAL, WELCOME_PRIORITY, 1, 0);
    *list.add_marquees() = message(NOTICE_ID, NOTICE_TEXT, NORMAL, NOTICE_PRIORITY, NOTICE_TIMES, NOTICE_INTERVAL);
    return list;
}

// The threshold itself counts: 100 is announced, 99 is not. Fish and multiple are joined into a
// single word because the template has just two placeholders.
bool MarqueeBoard::announceCatch(const std::string& nickname, const std::string& fishName, int32_t multiple) {
    if (multiple < BIG_CATCH_MULTIPLE) return false;
    announce(CATCH_TEMPLATE, {nickname, fmt::format("{}({}倍)", fishName, multiple)});
    return true;
}

void MarqueeBoard::announce(int32_t templateId, const std::vector<std::string>& words) {
    marquee::KeyWordMsg body;
    body.set_id(templateId);
    for (const auto& word : words) body.add_words(word);
    logInfo("marquee: template {} to every player", templateId);
    _audience([&](GameClient& client) { client.push(M_Marquee::onSendMsgByKeyWord, body); });
}

int32_t MarqueeBoard::say(marquee::MarqueeItem item) {
    // Presence decides, not value: an id explicitly set to 0 is kept, and the counter then stays
    // where it was.
    if (!item.has_id()) item.set_id(_nextTextId++);
    logInfo("marquee: message {} to every player", item.id());
    _audience([&](GameClient& client) { client.push(M_Marquee::onSendMsgBySentence, item); });
    return item.id();
}

void MarqueeBoard::alter(const marquee::MarqueeItem& item) {
    _audience([&](GameClient& client) { client.push(M_Marquee::onAltMsg, item); });
}

void MarqueeBoard::remove(int32_t id) {
    _audience([&](GameClient& client) { client.push(M_Marquee::onDelMsg, id); });
}

}  // namespace ondavel
