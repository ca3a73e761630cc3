#include "app/ctrls/fund_ctrl.h"

#include <string>

#include <nlohmann/json.hpp>

#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "engine/core/log.h"
#include "lib/http/json_integer.h"

namespace ondavel {
namespace {

// A text field; a number is taken as its decimal text, anything else as empty.
std::string textOf(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (auto number = jsonInteger(*it)) return std::to_string(*number);
    return {};
}

}  // namespace

FundCtrl::FundCtrl()
    : _serverId(ctrls().get<LoginCtrl>().getModel().getServerId()),
      _roleId(ctrls().get<RoleCtrl>().getModel().getRoleId()) {}

FormFields FundCtrl::playerFields() const {
    FormFields fields;
    if (_serverId) fields.set("serverId", *_serverId);
    fields.set("roleId", _roleId);
    return fields;
}

void FundCtrl::getAddressInfo() {
    request({.method = "getAddressInfo", .fields = playerFields()}, [this](const nlohmann::json& data) {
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

}  // namespace ondavel
