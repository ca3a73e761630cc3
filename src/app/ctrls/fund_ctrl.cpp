/*
 * Fetches the shop's data, joins rounds, exchanges items and keeps a cache of prize pictures on
 * disk. A web reply arrives as loose JSON, is read field by field into plain records by the
 * helpers at the top, and goes to the model, whose events the screens hear. Joins and exchanges go
 * over the game session instead, where a refusal for the contact leads to a question and other
 * refusals to an error tip. Pictures are written and announced only after their bytes match the
 * md5 that also names the file.
 */
#include "app/ctrls/fund_ctrl.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/ctrls/sdk_ctrl.h"
#include "app/errors/fund_error.h"
#include "app/messages/m_fund.h"
#include "app/views/catch_fish/icon_windows.h"
#include "app/views/view_mgr.h"
#include "engine/core/crypto.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "lib/http/http_client.h"
#include "lib/http/json_integer.h"
#include "proto/fund.pb.h"

namespace ondavel {
namespace {

// The contact form of the exchange shop, opened after an exchange refused for the contact.
constexpr std::string_view EXCHANGE_CONTACT_VIEW = "EXCHANGE_CONTACT_VIEW";
// Fetches of one picture after the first, when its body does not hash to its md5.
constexpr int maxImageRetries = 3;
// Partial Content in HTTP. fetchImage accepts it beside 200 because the md5 comparison there
// decides whether the body is the whole picture.
constexpr int statusPartial = 206;

using json = nlohmann::json;

// A text field; a number is taken as its decimal text, anything else as empty.
std::string textOf(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    // A field sent as the number 7 gives the text "7", so a server that switches between the two
    // forms is read alike.
    if (auto number = jsonInteger(*it)) return std::to_string(*number);
    return {};
}

// A whole-number field, as a number or its text; 0 when absent or not one.
int64_t numberOf(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return 0;
    // The 0 for a missing or unreadable field looks the same as a real 0; a caller that must tell
    // them apart has to look at the object itself.
    return jsonInteger(*it).value_or(0);
}

// Takes a JSON boolean as it stands and otherwise a whole number, where all but 0 is true. An
// absent field, or one that is neither, is false.
bool flagOf(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return false;
    if (it->is_boolean()) return it->get<bool>();
    return jsonInteger(*it).value_or(0) != 0;
}

// Entries that are not whole numbers are left out, so the result can be shorter than the array and
// its indexes need not match: [3, null, 5] gives 3 and 5. An absent field or one that is no array
// gives an empty list.
std::vector<int64_t> numbersOf(const json& object, const char* key) {
    std::vector<int64_t> numbers;
    auto it = object.find(key);
    if (it == object.end() || !it->is_array()) return numbers;
    for (const json& value : *it)
        if (auto number = jsonInteger(value)) numbers.push_back(*number);
    return numbers;
}

// The records of a list reply: an absent list is an empty one; an entry that is no record is skipped.
template <class Record, class Read>
std::vector<Record> listOf(const json& data, std::string_view method, Read read) {
    std::vector<Record> records;
    // Null passes without a warning as the plain answer for "no records"; any other value that is
    // no array is logged before it is taken as empty.
    if (data.is_null()) return records;
    if (!data.is_array()) {
        logWarning("{}: the reply holds no list: taken as empty", method);
        return records;
    }
    for (const json& entry : data) {
        if (entry.is_object())
            records.push_back(read(entry));
        else
            logWarning("{}: an entry that is no record: skipped", method);
    }
    return records;
}

// Like the record readers after it, this one never rejects a record: a missing or odd field
// becomes empty text, 0, false or an empty list through the helpers above. A new field only needs
// the helper that fits its type.
FundItem itemOf(const json& o) {
    return {.itemId = numberOf(o, "itemId"),
            .title = textOf(o, "title"),
            .round = numberOf(o, "round"),
            .count = numberOf(o, "count"),
            .maxJoinNum = numberOf(o, "maxJoinNum"),
            .image = textOf(o, "image"),
            .md5 = textOf(o, "md5")};
}

FundPastRound pastRoundOf(const json& o) {
    return {.round = numberOf(o, "round"),
            .nickname = textOf(o, "nickname"),
            .count = numberOf(o, "count"),
            .ticketId = numberOf(o, "ticketId"),
            .logTime = textOf(o, "logTime")};
}

FundCalRecord calRecordOf(const json& o) {
    return {.time = textOf(o, "time"),
            .num = numberOf(o, "num"),
            .nickname = textOf(o, "nickname"),
            .flag = flagOf(o, "flag")};
}

FundRunningRound runningOf(const json& o) {
    return {.round = numberOf(o, "round"),
            .title = textOf(o, "title"),
            .joinNum = numberOf(o, "joinNum"),
            .maxJoinNum = numberOf(o, "maxJoinNum"),
            .leftNum = numberOf(o, "leftNum"),
            .image = textOf(o, "image"),
            .md5 = textOf(o, "md5"),
            .cardNums = numbersOf(o, "cardNums")};
}

FundFinishedRound finishedOf(const json& o) {
    return {.round = numberOf(o, "round"),
            .title = textOf(o, "title"),
            .joinNum = numberOf(o, "joinNum"),
            .winJoinNum = numberOf(o, "winJoinNum"),
            .maxJoinNum = numberOf(o, "maxJoinNum"),
            .winNickname = textOf(o, "winNickname"),
            .winNum = numberOf(o, "winNum"),
            .endTime = textOf(o, "endTime"),
            .image = textOf(o, "image"),
            .md5 = textOf(o, "md5"),
            .cardNums = numbersOf(o, "cardNums")};
}

// The status stays text even when the server sends it as a number, since textOf writes that out in
// decimal.
FundWonRound wonOf(const json& o) {
    return {.round = numberOf(o, "round"),
            .title = textOf(o, "title"),
            .winJoinNum = numberOf(o, "winJoinNum"),
            .maxJoinNum = numberOf(o, "maxJoinNum"),
            .winNum = numberOf(o, "winNum"),
            .endTime = textOf(o, "endTime"),
            .status = textOf(o, "status"),
            .image = textOf(o, "image"),
            .md5 = textOf(o, "md5")};
}

FundLatestRound latestOf(const json& o) {
    return {.itemId = numberOf(o, "itemId"),
            .round = numberOf(o, "round"),
            .title = textOf(o, "title"),
            .winJoinNum = numberOf(o, "winJoinNum"),
            .maxJoinNum = numberOf(o, "maxJoinNum"),
            .winNickname = textOf(o, "winNickname"),
            .endTime = textOf(o, "endTime"),
            .leftTime = numberOf(o, "leftTime"),
            .image = textOf(o, "image"),
            .md5 = textOf(o, "md5")};
}

ExchangeItem exchangeItemOf(const json& o) {
    return {.itemId = numberOf(o, "itemId"),
            .title = textOf(o, "title"),
            .price = numberOf(o, "price"),
            .image = textOf(o, "image"),
            .md5 = textOf(o, "md5")};
}

ExchangeRecord exchangeRecordOf(const json& o) {
    return {.title = textOf(o, "title"),
            .price = numberOf(o, "price"),
            .cTime = textOf(o, "cTime"),
            .status = textOf(o, "status")};
}

// Lets an md5 written in capitals match a computed one. The lambda takes unsigned char because
// std::tolower is undefined for the negative values a plain char can hold.
std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The join and the exchange refused for the contact ask the player to give one; OK runs `onConfirm`.
bool askForContact(ErrorCode code, const std::string& title, AlertHandler onConfirm) {
    // The return value tells the caller whether the refusal is dealt with: on false no box was
    // opened, `onConfirm` is dropped unrun, and the caller still has to show the error.
    if (code != FundError::addressEmpty && code != FundError::addressError) return false;
    viewMgr().alert({.type = AlertViewType::CONFIRM,
                     .title = title,
                     .content = _T(code == FundError::addressEmpty ? "FUND_ADDRESS_EMPTY" : "FUND_ADDRESS_ERROR"),
                     .buttons = {{.handler = std::move(onConfirm)}}});
    return true;
}

}  // namespace

// Reading the two ids makes the login and role controllers if they are not live yet. The ids are
// copied, so a later change of role is not seen until the registry makes a new controller of this
// class.
FundCtrl::FundCtrl()
    : _serverId(ctrls().get<LoginCtrl>().getModel().getServerId()),
      _roleId(ctrls().get<RoleCtrl>().getModel().getRoleId()) {
    setModel(std::make_unique<FundModel>());
    // Only a run without files of its own (a test of the game flow) lacks the writable folder.
    if (!engine().files().writablePath().empty()) engine().files().createDirectories(SHOP_IMAGES_PATH);
}

FormFields FundCtrl::playerFields() const {
    FormFields fields;
    // Without a known server the field is left out altogether, not sent as 0.
    if (_serverId) fields.set("serverId", *_serverId);
    fields.set("roleId", _roleId);
    return fields;
}

// The calls that name a `method` go to the web API, and their handlers get the reply's data. The
// M_Fund calls further down go over the game session and get a RequestResult, refusals included.
void FundCtrl::getShopItems() {
    request({.method = "getShopItems"},
            [this](const json& data) { getModel().setShopData(listOf<FundItem>(data, "getShopItems", itemOf)); });
}

void FundCtrl::getHistoryRounds(int64_t itemId) {
    request({.method = "getHistoryRounds", .fields = {{"itemId", std::to_string(itemId)}}},
            [this, itemId](const json& data) {
                // The past rounds do not say which item they belong to, so the id asked for is
                // captured and stored with them. That keeps them matched even when replies for two
                // items come in another order than the requests.
                getModel().setDetailRecords(
                    {.itemId = itemId, .rounds = listOf<FundPastRound>(data, "getHistoryRounds", pastRoundOf)});
            });
}

void FundCtrl::getLuckyCardCalDetail(int64_t itemId, int64_t round) {
    request({.method = "getLuckyCardCalDetail",
             .fields = {{"itemId", std::to_string(itemId)}, {"round", std::to_string(round)}}},
            [this](const json& data) {
                // Unlike in the list calls, null is turned away here as well: the record's numbers
                // have no sensible empty form, so the model keeps what it had.
                if (!data.is_object()) return logWarning("getLuckyCardCalDetail: the reply holds no record: ignored");
                FundCalDetail detail{.aPoint = numberOf(data, "aPoint"),
                                     .maxJoinNum = numberOf(data, "maxJoinNum"),
                                     .lucyNum = numberOf(data, "lucyNum")};
                // Looked up with find because `data` is const, and indexing a const object by a
                // key it lacks is undefined. Without the field the detail keeps an empty record
                // list.
                if (auto records = data.find("records"); records != data.end())
                    detail.records = listOf<FundCalRecord>(*records, "getLuckyCardCalDetail", calRecordOf);
                getModel().setCalDetail(detail);
            });
}

// This call and the next two send the same player fields and end in the same setRecordsData; only
// the record type tells running, finished and won rounds apart there.
void FundCtrl::getRoleRunRounds() {
    request({.method = "getRoleRunRounds", .fields = playerFields()}, [this](const json& data) {
        getModel().setRecordsData(listOf<FundRunningRound>(data, "getRoleRunRounds", runningOf));
    });
}

void FundCtrl::getRoleFinishRounds() {
    request({.method = "getRoleFinishRounds", .fields = playerFields()}, [this](const json& data) {
        getModel().setRecordsData(listOf<FundFinishedRound>(data, "getRoleFinishRounds", finishedOf));
    });
}

void FundCtrl::getRoleLuckyRounds() {
    request({.method = "getRoleLuckyRounds", .fields = playerFields()}, [this](const json& data) {
        getModel().setRecordsData(listOf<FundWonRound>(data, "getRoleLuckyRounds", wonOf));
    });
}

void FundCtrl::saveAddressInfo(const AddressInfo& info) {
    FormFields fields = playerFields();
    fields.set("phoneNum", info.phoneNum)
        .set("name", info.name)
        .set("province", info.province)
        .set("city", info.city)
        .set("address", info.address)
        .set("qq", info.qq);
    // The handler holds its own copy of `info`, since the caller's may be gone when the reply
    // comes. The model is filled from that copy because the reply's data is not read.
    request({.method = "saveAddressInfo", .fields = std::move(fields)}, [this, info](const json&) {
        getModel().setAddressInfo(info);
        viewMgr().showTip({.text = _T("FUND_CONTACT_SUBMIT_SUCCESS")});
    });
}

void FundCtrl::getAddressInfo() {
    request({.method = "getAddressInfo", .fields = playerFields()}, [this](const json& data) {
        // Null is the ordinary answer for a player without a saved contact, so it ends quietly.
        // The warning below names only the kind of problem and none of the data, which is
        // personal.
        if (data.is_null()) return;
        if (!data.is_object()) return logWarning("the delivery contact came as no record: ignored");
        getModel().setAddressInfo({.phoneNum = textOf(data, "phoneNum"),
                                   .name = textOf(data, "name"),
                                   .province = textOf(data, "province"),
                                   .city = textOf(data, "city"),
                                   .address = textOf(data, "address"),
                                   .qq = textOf(data, "qq")});
    });
}

void FundCtrl::getLastFinishRounds(bool showReal) {
    request({.method = "getLastFinishRounds", .fields = {{"flag", showReal ? "true" : "false"}}},
            [this, showReal](const json& data) {
                // Set before the records, so that a listener woken by the records reads the flag
                // they were fetched with.
                getModel().setShowReal(showReal);
                getModel().setLastFinishRecords(listOf<FundLatestRound>(data, "getLastFinishRounds", latestOf));
            });
}

void FundCtrl::getExchangeItemInfos() {
    // The same two fields as playerFields, but with the role first.
    FormFields fields;
    fields.set("roleId", _roleId);
    if (_serverId) fields.set("serverId", *_serverId);
    request({.method = "getExchangeItemInfos", .fields = std::move(fields)}, [this](const json& data) {
        getModel().setExchangeItemInfos(listOf<ExchangeItem>(data, "getExchangeItemInfos", exchangeItemOf));
    });
}

void FundCtrl::getExchangeRecords() {
    request({.method = "getExchangeRecords", .fields = playerFields()}, [this](const json& data) {
        getModel().setExchangeRecords(listOf<ExchangeRecord>(data, "getExchangeRecords", exchangeRecordOf));
    });
}

void FundCtrl::join(const FundJoin& entries) {
    fund::JoinInfo body;
    body.set_item_id(entries.itemId);
    body.set_round(entries.round);
    body.set_join_num(entries.joinNum);
    // The reply has no body, so the handler keeps a copy of `entries` to tell the model which
    // item, round and number of entries were granted.
    request(M_Fund::join, body, [this, entries](const RequestResult<NoBody>& result) {
        if (result.ok()) {
            getModel().joinSuc(entries);
            ctrls().get<RoleCtrl>().setGuideState();
            return;
        }
        // The box outlives neither this controller's model nor its reset: OK finds the controller anew.
        if (askForContact(result.errorCode, _T("FUND_TITLE"), [] {
                if (ctrls().has<FundCtrl>()) ctrls().get<FundCtrl>().getModel().jumpToContact();
            }))
            return;
        viewMgr().showErrorMsg(result.errorCode);
    });
}

void FundCtrl::exchange(int32_t itemId) {
    request(M_Fund::exchange, itemId, [this, itemId](const RequestResult<NoBody>& result) {
        if (result.ok()) {
            // As with a join, the reply is empty; the captured item id is what tells the model
            // which exchange went through.
            viewMgr().showTip({.text = _T("EXCHANGE_ITEM_SUCCESS")});
            getModel().exchangeSuc(itemId);
            return;
        }
        // This handler captures nothing, so OK still works if the controller has been dropped
        // while the box was open.
        if (askForContact(result.errorCode, _T("EXCHANGE_TITLE"), [] { openIconWindow(EXCHANGE_CONTACT_VIEW); }))
            return;
        viewMgr().showErrorMsg(result.errorCode);
    });
}

std::optional<std::string> FundCtrl::imageName(std::string_view md5) {
    // The test for hex digits also keeps slashes and dots out of the file name, so the result
    // always lies directly in the picture folder. The md5's letter case is kept in the name: where
    // file names are case-sensitive, a picture is found only under the spelling it was saved with.
    if (md5.size() != 32 || !std::all_of(md5.begin(), md5.end(), [](unsigned char c) { return std::isxdigit(c); }))
        return std::nullopt;
    return std::string(SHOP_IMAGES_PATH) + std::string(md5) + ".png";
}

std::optional<std::filesystem::path> FundCtrl::imagePath(std::string_view md5) const {
    auto name = imageName(md5);
    if (!name) return std::nullopt;
    return engine().files().writablePath() / *name;
}

bool FundCtrl::checkMD5(std::string_view md5) const {
    auto path = imagePath(md5);
    if (!path) return false;
    std::error_code failure;
    // With the error_code form a missing or unreadable path gives false here instead of an
    // exception.
    if (!std::filesystem::is_regular_file(*path, failure)) return false;
    // The flag is needed because imagePath builds on the writable folder, while names given to the
    // file system are otherwise relative, as in fetchImage.
    auto bytes = engine().files().readBytes(path->string(), FileSystem::Names::absoluteAllowed);
    // The whole file is read and hashed at each call, so a damaged or cut-off picture counts as
    // missing and can be fetched again.
    return bytes && md5Hex(*bytes) == lower(md5);
}

void FundCtrl::downloadImage(PrizeImageRef data) {
    // Tested once, before any traffic: without a good md5 there is neither a file name nor a hash
    // to compare the body with.
    if (!imageName(data.md5)) {
        logWarning("a prize picture without a good md5: not fetched");
        return;
    }
    fetchImage(std::move(data));
}

// The md5 must already have passed imageName, as downloadImage sees to, because the name is
// dereferenced below without a test. A mismatch calls this method again with the same record,
// whose retry count travels along.
void FundCtrl::fetchImage(PrizeImageRef data) {
    // Copied out first, because `data` is moved into the handler within the same call and the
    // order in which arguments are evaluated is not fixed.
    const std::string url = data.image;
    app().http().get(lifetime(), url, [this, data = std::move(data)](const HttpResponse& response) mutable {
        if (!response.answered() || (response.status != 200 && response.status != statusPartial)) return;
        if (md5Hex(response.body) != lower(data.md5)) {
            // Counting from 0, mismatches at 0, 1 and 2 each start another fetch; the fourth body
            // finds 3 and ends it, so the picture is asked for four times at most.
            if (data.retryTimes >= maxImageRetries) return;
            ++data.retryTimes;
            return fetchImage(std::move(data));
        }
        // Written before the model is told, so a listener finds the file in place. If the write
        // fails no event is raised, and the picture stays uncached.
        if (!engine().files().writeFile(*imageName(data.md5), response.body)) return;
        getModel().downloadImage(data);
    });
}

void FundCtrl::getShowOffInfo(const std::string&, int64_t) {
    if (engine().platform() != Platform::android) return;
    // The callback passed to the host has an empty body, so the host's answer changes nothing
    // here.
    ctrls().get<SdkCtrl>().call({.method = "shareToFriend", .args = {HostCallback(lifetime(), [](const auto&) {})}});
}

}  // namespace ondavel
