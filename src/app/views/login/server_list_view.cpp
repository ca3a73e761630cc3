/*
 * Copies the login model's servers into the view, builds a row for each, and remembers the choice
 * as an index. Row number and position in _servers are the same number: the row's click, the ticks
 * and the enter button all rely on it, so neither side may be filtered or sorted alone.
 */
#include "app/views/login/server_list_view.h"

#include "app/app.h"
#include "app/ctrls/login_ctrl.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace ondavel {

ServerListView::ServerListView(ServerListViewParams params)
    : PopupView({.size = SIZE, .title = _T("LOGIN_SERVER_SELECT_TITLE"), .showClose = false}, UI_FILE),
      _params(std::move(params)) {}

void ServerListView::onCreate() {
    PopupView::onCreate();
    _list = &needUIChild<ListView>("listServer");
    auto* enter = &needUIChild<Button>("btnEnterServer");
    enter->onClick([this] { this->enter(); });

    const auto& auth = ctrls().get<LoginCtrl>().getModel().getAuthInfo();
    // Without a login answer or a list the window stays open with no rows; _chosen stays empty and
    // the enter button does nothing.
    if (!auth || !auth->serverList) return;
    _servers = *auth->serverList;
    for (size_t i = 0; i < _servers.size(); ++i) {
        Node& row = _list->pushBackDefaultItem();
        row.setVisible(true);
        if (auto* tick = findChild<CheckBox>(&row, "chkServerItem")) tick->setSelected(false);
        if (auto* name = findChild<Text>(&row, "txtServer")) name->setText(_servers[i].name);
        if (auto* lamp = findChild<ImageView>(&row, "imgState"))
            lamp->setImage(_servers[i].allowStatus ? LAMP_OPEN : LAMP_MAINTAIN);
        if (auto* widget = dynamic_cast<Widget*>(&row)) widget->onClick([this, i] { choose(i); });
    }
    if (!_servers.empty()) choose(0);
}

void ServerListView::choose(size_t index) {
    // An index past the end leaves the earlier choice and its tick as they were.
    if (index >= _servers.size()) return;
    const auto rows = _list->items();
    // Every row's tick is set, not just the new one, so the previous choice is cleared and a
    // second touch on the chosen row keeps it ticked.
    for (size_t i = 0; i < rows.size(); ++i)
        if (auto* tick = findChild<CheckBox>(rows[i], "chkServerItem")) tick->setSelected(i == index);
    _chosen = index;
}

void ServerListView::enter() {
    if (!_chosen || !_params.onChoose) return;
    // A copy: the callback may log in again and replace the model's list while it runs.
    const ServerInfo server = _servers[*_chosen];
    _params.onChoose(server);
}

}  // namespace ondavel
