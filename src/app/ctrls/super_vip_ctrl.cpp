/*
 * Fetches the super VIP service contact and the member's saved contact from the web API, and sends
 * the member's contact as typed. Both requests start from the same player fields, copied from the
 * login and role models at construction. The two halves of an answer are read independently, so a
 * missing or malformed one does not spoil the other. After a save the model takes the values that
 * were sent; the reply's data is not read.
 */
#include "app/ctrls/super_vip_ctrl.h"

#include <string>

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/views/view_mgr.h"
#include "engine/core/log.h"
#include "lib/http/json_integer.h"

namespace ondavel {
namespace {

// A text field; a number is taken as its decimal text, anything else as empty.
std::string textOf(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    // The number 2024 and the string "2024" give the same text, so the callers need not care which
    // one the server sends.
    if (auto number = jsonInteger(*it)) return std::to_string(*number);
    return {};
}

// Absent and null both mean that there is no contact and pass silently; any other value that is
// not an object is logged.
std::optional<VipServiceInfo> serviceOf(const nlohmann::json& data) {
    auto it = data.find("vipInfo");
    if (it == data.end() || it->is_null()) return std::nullopt;
    if (!it->is_object()) {
        logWarning("the super VIP service contact came as no record: ignored");
        return std::nullopt;
    }
    return VipServiceInfo{.qq = textOf(*it, "qq"), .phone = textOf(*it, "phone"), .content = textOf(*it, "content")};
}

std::optional<VipAddressInfo> addressOf(const nlohmann::json& data) {
    auto it = data.find("address");
    if (it == data.end() || it->is_null()) return std::nullopt;
    if (!it->is_object()) {
        logWarning("the super VIP member contact came as no record: ignored");
        return std::nullopt;
    }
    // The const operator[] of the JSON library must not be given a missing key, hence contains
    // first.
    const auto gender = it->contains("gender") ? jsonInteger((*it)["gender"]) : std::nullopt;
    // An empty optional equals no value, so a missing or unreadable gender ends as MALE, like any
    // number other than FEMALE.
    return VipAddressInfo{.name = textOf(*it, "name"),
                          .phone = textOf(*it, "phone"),
                          .qq = textOf(*it, "qq"),
                          .gender = gender == VipAddressInfo::FEMALE ? VipAddressInfo::FEMALE : VipAddressInfo::MALE,
                          .year = textOf(*it, "year"),
                          .month = textOf(*it, "month"),
                          .day = textOf(*it, "day")};
}

}  // namespace

SuperVipCtrl::SuperVipCtrl()
    : _serverId(ctrls().get<LoginCtrl>().getModel().getServerId()),
      _roleId(ctrls().get<RoleCtrl>().getModel().getRoleId()) {}

FormFields SuperVipCtrl::playerFields() const {
    FormFields fields;
    // Without a server id the field is left out instead of being sent as a made-up zero.
    if (_serverId) fields.set("serverId", *_serverId);
    fields.set("roleId", _roleId);
    return fields;
}

void SuperVipCtrl::getVipInfo() {
    request({.method = "getVipInfo", .fields = playerFields()}, [this](const nlohmann::json& data) {
        // Leaving here keeps the model as it was, where an object without either part still
        // reaches setVipData with two empty parts.
        if (!data.is_object()) return logWarning("the super VIP answer came as no record: ignored");
        getModel().setVipData({.vipInfo = serviceOf(data), .address = addressOf(data)});
    });
}

void SuperVipCtrl::saveVipAddress(const VipAddressInfo& info) {
    FormFields fields = playerFields();
    fields.set("name", info.name)
        .set("phone", info.phone)
        .set("qq", info.qq)
        .set("gender", info.gender)
        .set("year", info.year)
        .set("month", info.month)
        .set("day", info.day);
    // The contact is captured by value: the reply arrives later, when the caller's object behind
    // the reference may be gone.
    request({.method = "saveVipAddress", .fields = std::move(fields)}, [this, info](const nlohmann::json&) {
        getModel().updateVipInfo(info);
        viewMgr().showTip({.text = _T("FUND_CONTACT_SUBMIT_SUCCESS")});
    });
}

}  // namespace ondavel
