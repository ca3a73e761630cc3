// The treasure hunt's and the exchange shop's web methods: the prizes and their rounds, the role's own rounds and
// exchanges, and the delivery contact. The contact calls name the server and role and carry no login token, as the
// client sends them.
#include <algorithm>
#include <ctime>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "devserver/fund_hall.h"
#include "devserver/prize_images.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "devserver/text_util.h"
#include "devserver/web_features.h"
#include "devserver/web_methods.h"

namespace ondavel {
namespace {

using json = nlohmann::json;

// The rows the latest-rounds list holds.
constexpr size_t latestKept = 10;
// How a prize that is owed to its winner is worded.
constexpr const char* owedStatus = "待发货";

// The clock's time moved by its UTC offset, so that splitting the result as UTC yields local wall
// time: an offset of 28800 seconds adds 28,800,000 ms. The offset is widened to 64 bits before the
// multiplication.
int64_t localMillis(const ServerState& state) {
    return state.clock().epochMillis() + static_cast<int64_t>(state.clock().utcOffsetSeconds()) * 1000;
}

// Applies no time zone of its own: a value already shifted as localMillis does prints as local
// time, whatever the host's zone. Milliseconds are cut off, so 86399999 gives "1970-01-01
// 23:59:59".
std::string dateTime(int64_t millis) {
    const auto seconds = static_cast<std::time_t>(millis / 1000);
    std::tm parts{};
    // tm_year counts from 1900 and tm_mon from 0, hence the additions below.
    gmtime_r(&seconds, &parts);
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                       parts.tm_hour, parts.tm_min, parts.tm_sec);
}

// The role a call names by its server and role ids; null when either is missing or unknown.
RoleRecord* roleOf(ServerState& state, const WebForm& form) {
    const auto roleId = form.integer("roleId");
    // The server id only has to be present as a whole number; the role id alone picks the record.
    if (!form.integer("serverId") || !roleId) return nullptr;
    return state.roles().find(static_cast<int32_t>(*roleId));
}

// Completes a reply row with its picture's address and checksum. The row is taken by value, so
// callers can pass a literal list of pairs; it must be a JSON object for the two keys to be added.
json picture(ServerState& state, const std::string& name, json record) {
    record["image"] = PrizeImages::url(state.webBase(), name);
    record["md5"] = state.prizeImages().md5(name);
    return record;
}

json numbersOf(const FundHall::Round& round, int32_t roleId) {
    // Starts as an explicit array, so a role without tickets gets [] and not null. Tickets keep
    // the order of the round's entries.
    json numbers = json::array();
    for (const auto& entry : round.entries)
        if (entry.roleId == roleId) numbers.push_back(entry.ticket);
    return numbers;
}

// Null when the itemId is missing or no whole number; callers refuse the call on null.
const FundHall::Item* itemOf(ServerState& state, const WebForm& form) {
    const auto itemId = form.integer("itemId");
    return itemId ? state.fund().find(static_cast<int32_t>(*itemId)) : nullptr;
}

// Every drawn round of the hall, the latest first.
std::vector<std::pair<const FundHall::Item*, const FundHall::Round*>> drawnRounds(ServerState& state) {
    // Holds pointers into the hall's own items and rounds, so the list is for use within one call,
    // before anything adds to or removes from them.
    std::vector<std::pair<const FundHall::Item*, const FundHall::Round*>> rounds;
    for (const auto& item : state.fund().items())
        for (const auto& round : item.rounds)
            if (round.drawn) rounds.emplace_back(&item, &round);
    // The sort is stable, so rounds that ended in the same millisecond stay in the hall's order,
    // by item and then by round.
    std::stable_sort(rounds.begin(), rounds.end(),
                     [](const auto& a, const auto& b) { return a.second->endMillis > b.second->endMillis; });
    return rounds;
}

// The calls about the prizes themselves, which need no role. The handlers hold the state by
// reference, here and in the groups below, so it must outlive the methods.
void addHuntMethods(WebMethods& methods, ServerState& state) {
    methods.add("getShopItems", [&state](const WebForm&) {
        json items = json::array();
        // Each item is shown with its open round: "count" is the number of entries so far, for
        // comparison with "maxJoinNum".
        for (const auto& item : state.fund().items())
            items.push_back(picture(state, item.picture,
                                    {{"itemId", item.itemId},
                                     {"title", item.title},
                                     {"round", item.open().number},
                                     {"count", item.open().entries.size()},
                                     {"maxJoinNum", item.maxJoinNum}}));
        return WebReply::ok(items);
    });
    methods.add("getHistoryRounds", [&state](const WebForm& form) {
        const FundHall::Item* item = itemOf(state, form);
        if (!item) return WebReply::refuse(WebCode::invalidArgument);
        json rounds = json::array();
        // Walked from the last stored round to the first, passing over those without a draw, which
        // have no winner to show. "count" is how many entries the winner had in that round.
        for (auto it = item->rounds.rbegin(); it != item->rounds.rend(); ++it) {
            if (!it->drawn) continue;
            rounds.push_back({{"round", it->number},
                              {"nickname", it->winner},
                              {"count", it->countOf(it->winnerId)},
                              {"ticketId", it->winNum},
                              {"logTime", dateTime(it->endMillis)}});
        }
        return WebReply::ok(rounds);
    });
    methods.add("getLuckyCardCalDetail", [&state](const WebForm& form) {
        const FundHall::Item* item = itemOf(state, form);
        const auto number = form.integer("round");
        if (!item || !number) return WebReply::refuse(WebCode::invalidArgument);
        // Only a drawn round matches, so asking for the open round by its number is refused like
        // an unknown number.
        auto round = std::find_if(item->rounds.begin(), item->rounds.end(),
                                  [&](const FundHall::Round& r) { return r.number == *number && r.drawn; });
        if (round == item->rounds.end()) return WebReply::refuse(WebCode::invalidArgument);
        json records = json::array();
        // dateTime drops the milliseconds, so they are put back here, padded to three digits:
        // 1234567 becomes "1970-01-01 00:20:34.567".
        for (const auto& record : round->records)
            records.push_back({{"time", fmt::format("{}.{:03}", dateTime(record.millis), record.millis % 1000)},
                               {"num", record.num},
                               {"nickname", record.nickname},
                               {"flag", true}});
        return WebReply::ok({{"aPoint", round->aPoint},
                             {"maxJoinNum", item->maxJoinNum},
                             {"lucyNum", round->winNum},
                             {"records", records}});
    });
    methods.add("getLastFinishRounds", [&state](const WebForm& form) {
        // The real players' wins only, unless asked for everyone's.
        const bool realOnly = form.text("flag") != "false";
        // Local seconds, because the rounds' end times are on the local scale too: dateTime prints
        // them unshifted.
        const int64_t now = localMillis(state) / 1000;
        json rounds = json::array();
        for (const auto& [item, round] : drawnRounds(state)) {
            // Robots' wins are passed over before the limit is tested, so they take up no rows:
            // the list holds the ten latest wins that qualify, or fewer if there are not as many.
            if (realOnly && FundHall::isRobot(round->winnerId)) continue;
            if (rounds.size() == latestKept) break;
            // "leftTime" counts down from the end of the round through the reveal period and stops
            // at 0. Were revealSeconds 60, a round that ended at second 1000 would show 15 at
            // second 1045 and 0 from second 1060 on.
            rounds.push_back(
                picture(state, item->picture,
                        {{"itemId", item->itemId},
                         {"round", round->number},
                         {"title", item->title},
                         {"winJoinNum", round->countOf(round->winnerId)},
                         {"maxJoinNum", item->maxJoinNum},
                         {"winNickname", round->winner},
                         {"endTime", dateTime(round->endMillis)},
                         {"leftTime", std::max<int64_t>(0, round->endMillis / 1000 + FundHall::revealSeconds - now)}}));
        }
        return WebReply::ok(rounds);
    });
}

// The calls about one role's part in the rounds: those still open, those drawn, and those it won.
// Each refuses a call whose role is not found.
void addOwnRoundMethods(WebMethods& methods, ServerState& state) {
    methods.add("getRoleRunRounds", [&state](const WebForm& form) {
        RoleRecord* role = roleOf(state, form);
        if (!role) return WebReply::refuse(WebCode::invalidArgument);
        json rounds = json::array();
        for (const auto& item : state.fund().items()) {
            // Only the open round of each item is looked at; drawn ones are reported by
            // getRoleFinishRounds.
            const FundHall::Round& round = item.open();
            const int64_t mine = round.countOf(role->id);
            if (mine == 0) continue;
            // The entry count is unsigned, so it is cast to keep the subtraction signed. With a
            // maxJoinNum of 100 and 97 entries, "leftNum" is 3.
            rounds.push_back(picture(state, item.picture,
                                     {{"round", round.number},
                                      {"title", item.title},
                                      {"joinNum", mine},
                                      {"maxJoinNum", item.maxJoinNum},
                                      {"leftNum", item.maxJoinNum - static_cast<int64_t>(round.entries.size())},
                                      {"cardNums", numbersOf(round, role->id)}}));
        }
        return WebReply::ok(rounds);
    });
    methods.add("getRoleFinishRounds", [&state](const WebForm& form) {
        RoleRecord* role = roleOf(state, form);
        if (!role) return WebReply::refuse(WebCode::invalidArgument);
        json rounds = json::array();
        // Won and lost rounds alike, as long as the role had an entry, the latest first and
        // without a limit on their number. "joinNum" counts the role's own entries and
        // "winJoinNum" the winner's, which are equal when the role won.
        for (const auto& [item, round] : drawnRounds(state)) {
            const int64_t mine = round->countOf(role->id);
            if (mine == 0) continue;
            rounds.push_back(picture(state, item->picture,
                                     {{"round", round->number},
                                      {"title", item->title},
                                      {"joinNum", mine},
                                      {"winJoinNum", round->countOf(round->winnerId)},
                                      {"maxJoinNum", item->maxJoinNum},
                                      {"winNickname", round->winner},
                                      {"winNum", round->winNum},
                                      {"endTime", dateTime(round->endMillis)},
                                      {"cardNums", numbersOf(*round, role->id)}}));
        }
        return WebReply::ok(rounds);
    });
    methods.add("getRoleLuckyRounds", [&state](const WebForm& form) {
        RoleRecord* role = roleOf(state, form);
        if (!role) return WebReply::refuse(WebCode::invalidArgument);
        json rounds = json::array();
        for (const auto& [item, round] : drawnRounds(state)) {
            // The winner is matched by role id, not by the nickname that the other lists show.
            if (round->winnerId != role->id) continue;
            rounds.push_back(picture(state, item->picture,
                                     {{"round", round->number},
                                      {"title", item->title},
                                      {"winJoinNum", round->countOf(round->winnerId)},
                                      {"maxJoinNum", item->maxJoinNum},
                                      {"winNum", round->winNum},
                                      {"endTime", dateTime(round->endMillis)},
                                      {"status", owedStatus}}));
        }
        return WebReply::ok(rounds);
    });
}

void addExchangeMethods(WebMethods& methods, ServerState& state) {
    methods.add("getExchangeItemInfos", [&state](const WebForm& form) {
        // The role is only a condition for the answer: the offers are the same for everyone.
        if (!roleOf(state, form)) return WebReply::refuse(WebCode::invalidArgument);
        json items = json::array();
        for (const auto& offer : state.fund().offers())
            items.push_back(picture(state, offer.picture,
                                    {{"itemId", offer.itemId}, {"title", offer.title}, {"price", offer.price}}));
        return WebReply::ok(items);
    });
    methods.add("getExchangeRecords", [&state](const WebForm& form) {
        RoleRecord* role = roleOf(state, form);
        if (!role) return WebReply::refuse(WebCode::invalidArgument);
        json records = json::array();
        const auto& exchanges = state.fund().exchanges();
        // Read backwards, so the exchange stored last comes first. Title and price come from the
        // record itself and are not looked up among the present offers.
        for (auto it = exchanges.rbegin(); it != exchanges.rend(); ++it)
            if (it->roleId == role->id)
                records.push_back({{"title", it->title},
                                   {"price", it->price},
                                   {"cTime", dateTime(it->millis)},
                                   {"status", owedStatus}});
        return WebReply::ok(records);
    });
}

void addContactMethods(WebMethods& methods, ServerState& state) {
    // The contact a role saved; a role that never saved one gets none.
    methods.add("getAddressInfo", [&state](const WebForm& form) {
        RoleRecord* role = roleOf(state, form);
        if (!role) return WebReply::refuse(WebCode::invalidArgument);
        // A success without data, so that a role with nothing saved is told apart from a call that
        // names no valid role.
        if (!role->contact) return WebReply::ok();
        const DeliveryContact& contact = *role->contact;
        return WebReply::ok({{"phoneNum", contact.phoneNum},
                             {"name", contact.name},
                             {"province", contact.province},
                             {"city", contact.city},
                             {"address", contact.address},
                             {"qq", contact.qq}});
    });
    // Kept as sent, blanks at either end aside; whether it can take a delivery is asked at each join and exchange.
    methods.add("saveAddressInfo", [&state](const WebForm& form) {
        RoleRecord* role = roleOf(state, form);
        if (!role) return WebReply::refuse(WebCode::invalidArgument);
        // Replaces the whole contact instead of merging it: a field missing from the form reads as
        // empty and clears what was saved before. Even an all-blank form leaves a contact behind,
        // which getAddressInfo then returns with empty fields.
        role->contact = DeliveryContact{.phoneNum = trimmed(form.text("phoneNum")),
                                        .name = trimmed(form.text("name")),
                                        .province = trimmed(form.text("province")),
                                        .city = trimmed(form.text("city")),
                                        .address = trimmed(form.text("address")),
                                        .qq = trimmed(form.text("qq"))};
        return WebReply::ok();
    });
}

}  // namespace

// To be called once for each WebMethods, since adding a method name twice is an error. The order
// of the four groups does not matter.
void addFundMethods(WebMethods& methods, ServerState& state) {
    addHuntMethods(methods, state);
    addOwnRoundMethods(methods, state);
    addExchangeMethods(methods, state);
    addContactMethods(methods, state);
}

}  // namespace ondavel
