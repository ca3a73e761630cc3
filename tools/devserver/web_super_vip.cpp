// The super VIP service's web calls: a fixed personal service contact, and the member form each role saves.
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "devserver/web_features.h"
#include "devserver/web_methods.h"

namespace ondavel {
namespace {

// The member's own contact as saved, the texts as they came.
struct VipMemberForm {
    std::string name;
    std::string phone;
    std::string qq;
    int64_t gender = 1;
    std::string year;
    std::string month;
    std::string day;
};

const nlohmann::json& serviceContact() {
    static const nlohmann::json contact = {{"qq", "800012345"},
                                           {"phone", "400-820-6688"},
                                           {"content",
                                            "<font color=#ffe08a>尊贵的超级VIP会员:</font><br/>"
                                            "专属客服经理为您一对一服务:<br/>"
                                            "· 充值、兑换问题优先处理;<br/>"
                                            "· 生日当天送上专属礼包;<br/>"
                                            "· 新活动、新炮台抢先体验。<br/>"
                                            "<font color=#ffe08a>服务时间: 每天 9:00 - 24:00</font>"}};
    return contact;
}

bool digitsOnly(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void addSuperVipMethods(WebMethods& methods, ServerState& state) {
    auto forms = std::make_shared<std::map<int32_t, VipMemberForm>>();
    const auto roleOf = [&state](const WebForm& form) -> RoleRecord* {
        const auto roleId = form.integer("roleId");
        RoleRecord* role = roleId ? state.roles().find(static_cast<int32_t>(*roleId)) : nullptr;
        return form.integer("serverId") ? role : nullptr;
    };

    // The service contact, and the role's saved form when it left one.
    methods.add("getVipInfo", [forms, roleOf](const WebForm& form) {
        RoleRecord* role = roleOf(form);
        if (!role) return WebReply::refuse(WebCode::invalidArgument);
        nlohmann::json data = {{"vipInfo", serviceContact()}};
        if (auto it = forms->find(role->id); it != forms->end()) {
            const VipMemberForm& saved = it->second;
            data["address"] = {{"name", saved.name},     {"phone", saved.phone}, {"qq", saved.qq},
                               {"gender", saved.gender}, {"year", saved.year},   {"month", saved.month},
                               {"day", saved.day}};
        }
        return WebReply::ok(std::move(data));
    });

    // Keeps the role's form; a phone number must be digits alone, which the client leaves to the service.
    methods.add("saveVipAddress", [forms, roleOf](const WebForm& form) {
        RoleRecord* role = roleOf(form);
        const auto gender = form.integer("gender");
        if (!role || form.text("name").empty() || !digitsOnly(form.text("phone")) || form.text("qq").empty() ||
            (gender != 1 && gender != 2))
            return WebReply::refuse(WebCode::invalidArgument);
        (*forms)[role->id] = {.name = form.text("name"),
                              .phone = form.text("phone"),
                              .qq = form.text("qq"),
                              .gender = *gender,
                              .year = form.text("year"),
                              .month = form.text("month"),
                              .day = form.text("day")};
        return WebReply::ok();
    });
}

}  // namespace ondavel
