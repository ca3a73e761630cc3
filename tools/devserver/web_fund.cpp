// The treasure hunt's web calls that the login road makes.
#include <nlohmann/json.hpp>

#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "devserver/web_features.h"
#include "devserver/web_methods.h"

namespace ondavel {

void addFundMethods(WebMethods& methods, ServerState& state) {
    // The contact a role saved; a role that never saved one gets none.
    methods.add("getAddressInfo", [&state](const WebForm& form) {
        const auto roleId = form.integer("roleId");
        RoleRecord* role = roleId ? state.roles().find(static_cast<int32_t>(*roleId)) : nullptr;
        if (!form.integer("serverId") || !role) return WebReply::refuse(WebCode::invalidArgument);
        if (!role->contact) return WebReply::ok();
        const DeliveryContact& contact = *role->contact;
        return WebReply::ok({{"phoneNum", contact.phoneNum},
                             {"name", contact.name},
                             {"province", contact.province},
                             {"city", contact.city},
                             {"address", contact.address},
                             {"qq", contact.qq}});
    });
}

}  // namespace ondavel
