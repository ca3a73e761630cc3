/*
 * Shows the login form with the last account filled in and a drop-down of the saved ones. The
 * preferences are read once on creation into _saved, which keeps the same order as the list's
 * rows; choosing a row fills the boxes, and deleting one updates _saved, the preferences and the
 * list together. Logins leave through the login controller, the channel or the host's WeChat
 * login. The widget pointers are set in onCreate, so the other methods must run after it.
 */
#include "app/views/account/sdk_login_view.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "app/ctrls/login_ctrl.h"
#include "app/models/login/saved_accounts.h"
#include "app/utils/typed_text.h"
#include "app/views/account/account_screen.h"
#include "app/views/account/account_view_names.h"
#include "app/views/view_mgr.h"
#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/list_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

constexpr Color3 ACCOUNT_GREY{127, 127, 127};
// The drop-down's frame around its list.
constexpr float LIST_INSET = 4;
constexpr const char* ROW = "common/list_cell.png";
constexpr const char* CHOSEN_ROW = "common/list_cell_selected.png";

}  // namespace

SdkLoginView::SdkLoginView() : ViewBase(UI_FILE) {}

void SdkLoginView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    _account = &accountScreen::addBox(needUIChild("pnlAccount"), "editAccount", ACCOUNT_WIDTH, ACCOUNT_LENGTH,
                                      "SDK_PLACEHOLDER_ACCOUNT_OR_PHONE");
    _pwd = &accountScreen::addBox(needUIChild("pnlPwd"), "editPwd", PWD_WIDTH, PWD_LENGTH, "SDK_PLACEHOLDER_PWD", true);
    const Preferences& stored = preferences();
    _account->setText(stored.getString(savedAccounts::ACCOUNT));
    _pwd->setText(stored.getString(savedAccounts::PWD));

    _show = &needUIChild<Button>("btnShow");
    _more = &needUIChild<Widget>("pnlMoreAccount");
    _list = &needChild<ListView>(*_more, "listAccount");
    // Rows are copies of this template, and its height is the base for sizing the drop-down.
    const Node* row = _list->itemTemplate();
    require(row != nullptr, "sdk_login_view: listAccount has no row template");
    // Includes the gap to the next row: a row of 36 with a margin of 4 counts as 40.
    _rowHeight = row->size().height + _list->itemsMargin();
    _saved = savedAccounts::read(stored);
    for (const SavedAccount& saved : _saved) addRow(saved);
    fitList();

    _show->onClick([this] { toggleList(); });
    needUIChild<Button>("btnLogin").onClick([this] { login(); });
    needUIChild<Button>("btnReg").onClick([] { ctrls().get<LoginCtrl>().getFastRegister(); });
    needUIChild<Button>("btnForget").onClick([this] {
        // Nothing of this view is used after the close; the next screen is opened through the
        // manager.
        viewMgr().close(*this);
        viewMgr().show(SDK_SEARCH_PWD_VIEW);
    });
    needUIChild<Button>("btnQQ").onClick([this] { accountScreen::channelLogin(*this, "QQ"); });
    needUIChild<Button>("btnWX").onClick([this] { wechatLogin(); });
    accountScreen::bindOtherLogin(*this, needUIChild<Widget>("pnlOtherLogin"));
    // Comes after bindOtherLogin, so that a login type arriving through this call finds the panel
    // already listening.
    ctrls().get<LoginCtrl>().getLoginType();
}

void SdkLoginView::onEnter() {
    accountScreen::enter(needUIChild("pnlContent"));
}

// The panel's visibility is the only record of whether the list is open.
bool SdkLoginView::listShown() const {
    return _more->visible();
}

void SdkLoginView::addRow(const SavedAccount& saved) {
    Node& row = _list->pushBackDefaultItem();
    row.setVisible(true);
    auto& name = needChild<Text>(row, "txtAccount");
    name.setText(saved.account);
    name.setColor(ACCOUNT_GREY);
    // Copied, since the handlers outlive `saved`, a reference into _saved whose elements shift
    // when remove() erases one.
    const std::string account = saved.account;
    needChild<Button>(row, "btnDel").onClick([this, account] { askDelete(account); });
    // A row that is not a Widget cannot be clicked to choose it, but its delete button still
    // works.
    if (auto* widget = dynamic_cast<Widget*>(&row))
        widget->onClick([this, saved] {
            toggleList();
            choose(saved);
        });
}

// Shrinks the drop-down to its rows and does not grow it. Three rows of 40 in a list 200 high give
// a list of 120 and a frame of 128; with no rows just the frame's 8 units remain.
void SdkLoginView::fitList() {
    const float rows = static_cast<float>(_list->itemCount()) * _rowHeight;
    // Enough rows to fill the list: it keeps its size and scrolls.
    if (rows >= _list->size().height) return;
    _more->setSize(_more->size().width, rows + 2 * LIST_INSET);
    _list->setSize(_list->size().width, rows);
    _list->setInnerSize({_list->size().width, rows});
}

void SdkLoginView::toggleList() {
    // Flips the button's picture upside down and back. The flip and the visibility change together
    // only here, so open and close the list through this method to keep them in step.
    _show->setScaleY(-_show->scaleY());
    _more->setVisible(!_more->visible());
    // Rows are marked on opening only, because the account box can change while the list is
    // closed.
    if (!_more->visible()) return;
    // The account in the box is the chosen row.
    for (Node* item : _list->items())
        if (auto* row = dynamic_cast<Panel*>(item)) {
            const bool chosen = needChild<Text>(*row, "txtAccount").text() == _account->text();
            // Passes on the current nine-slice setting, so the new picture stretches as the old
            // one did.
            row->setBackgroundImage(chosen ? CHOSEN_ROW : ROW, row->backgroundImage().nineSlice());
        }
}

void SdkLoginView::choose(const SavedAccount& saved) {
    _account->setText(saved.account);
    _pwd->setText(saved.pwd);
}

void SdkLoginView::askDelete(const std::string& account) {
    // The confirming box can outlast this view, so the callback takes a lifetime token and touches
    // `this` only while the token is alive. The account is captured by value for the same reason.
    viewMgr().show(SDK_DEL_VIEW, {.account = account, .callback = [this, token = lifetime().token(), account] {
                                      if (token.alive()) remove(account);
                                  }});
}

void SdkLoginView::remove(const std::string& account) {
    auto found =
        std::find_if(_saved.begin(), _saved.end(), [&](const SavedAccount& saved) { return saved.account == account; });
    // The account is already gone, so there is nothing to store or remove.
    if (found == _saved.end()) return;
    // Worked out before the erase, which invalidates `found`. As _saved and the rows share their
    // order, the same index removes the row below.
    const auto index = static_cast<size_t>(found - _saved.begin());
    _saved.erase(found);
    // The boxes are cleared only if they show the deleted account; anything else the player typed
    // stays.
    if (_account->text() == account) {
        _account->setText("");
        _pwd->setText("");
    }
    Preferences& stored = preferences();
    // Writes the whole remaining list, then flushes it straight away instead of leaving that for
    // later.
    savedAccounts::write(stored, _saved);
    stored.flush();
    _list->removeItem(index);
    // One row fewer may now leave the list taller than its content.
    fitList();
}

void SdkLoginView::login() {
    // Typed text was already trimmed when editing ended, so only the account's capitals are
    // changed here; the password goes out as it stands.
    const std::string account = typedText::lower(_account->text());
    const std::string pwd = _pwd->text();
    if (account.empty()) return viewMgr().showTip({.text = _T("LOGIN_ACCOUNT_IS_NULL")});
    if (pwd.empty()) return viewMgr().showTip({.text = _T("LOGIN_PWD_IS_NULL")});
    ctrls().get<LoginCtrl>().specialLogin(account, pwd);
}

void SdkLoginView::wechatLogin() {
    // The answer comes back through the callback, which is tied to this view's lifetime.
    ctrls().get<LoginCtrl>().call(
        "login", {{"listener", HostCallback(lifetime(), [](const std::optional<std::string>& value) {
                       // With exceptions turned off, text that is not JSON gives a discarded
                       // value, which is no object and so ends at the warning.
                       const auto table = nlohmann::json::parse(value.value_or(""), nullptr, false);
                       const auto code = table.is_object() ? table.find("code") : table.end();
                       // Covers an answer that is no object, one without "code" and one whose code
                       // is not a string.
                       if (code == table.end() || !code->is_string()) {
                           logWarning("the host's WeChat login gave no code");
                           return;
                       }
                       // Changed only once a code is there, so a failed WeChat login leaves the
                       // previous mode in place.
                       global().LOGIN_MODE = LoginCtrl::MODE_WECHAT;
                       ctrls().get<LoginCtrl>().authLogin(code->get<std::string>(), global().WECHAT_PASSWORD);
                   })}});
}

}  // namespace ondavel
