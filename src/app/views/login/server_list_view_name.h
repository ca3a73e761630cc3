#pragma once

#include <functional>

#include "app/models/login/auth_info.h"
#include "app/views/view_name.h"

namespace ondavel {

struct ServerListViewParams {
    // Called with the server the player enters; the list itself comes from the login model's AuthInfo.
    std::function<void(const ServerInfo&)> onChoose;
};

// The choice among the servers of a web login that offers more than one.
inline constexpr ViewName<ServerListViewParams> SERVER_LIST_VIEW{"SERVER_LIST_VIEW"};

}  // namespace ondavel
