#pragma once

#include <optional>
#include <vector>

#include "app/views/component/popup_view.h"
#include "app/views/login/server_list_view_name.h"

namespace ondavel {

class ListView;

// The choice of a game server: one row per server of the login model's web login, in the reply's order, the first
// chosen at opening; a touch on a row chooses it, and the enter button hands the chosen server to the callback. The
// list stays open: the login controller closes it once the connection stands.
class ServerListView : public PopupView {
public:
    static constexpr const char* UI_FILE = "ui/server_list_view.csb";
    static constexpr Size SIZE{340, 250};
    static constexpr const char* LAMP_OPEN = "login/server_state_ok.png";
    static constexpr const char* LAMP_MAINTAIN = "login/server_state_full.png";

    explicit ServerListView(ServerListViewParams params);
    void onCreate() override;

    // The chosen row; none while the list is empty.
    std::optional<size_t> chosen() const { return _chosen; }
    // Chooses the row at `index`, as a touch on it does.
    void choose(size_t index);

private:
    void enter();

    ServerListViewParams _params;
    std::vector<ServerInfo> _servers;
    std::optional<size_t> _chosen;
    ListView* _list = nullptr;
};

}  // namespace ondavel
