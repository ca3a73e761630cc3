#include "app/models/login/login_model.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/app.h"
#include "engine/core/log.h"
#include "engine/engine.h"

namespace ondavel {
namespace {

constexpr double millisPerSecond = 1000.0;

}  // namespace

void LoginModel::setServerTime(int64_t time) {
    _serverTime = time;
    const double deviceNow = static_cast<double>(engine().clock().epochMillis()) / millisPerSecond;
    _diffTime = deviceNow - static_cast<double>(time);
}

void LoginModel::setAuthInfo(AuthInfo info) {
    _authInfo = std::move(info);
    dispatchEvent(EVENT_AUTH);
}

std::string LoginModel::getAccountName() const {
    return _authInfo ? _authInfo->accountName : std::string();
}

std::string LoginModel::getServerName() const {
    if (!_authInfo || !_authInfo->serverList || !_serverId) return {};
    for (const ServerInfo& server : *_authInfo->serverList)
        if (server.sid == *_serverId) return server.name;
    return {};
}

void LoginModel::setNoticeInfo(NoticeInfo info) {
    _noticeInfo = std::move(info);
    dispatchEvent(EVENT_NOTICE_INFO);
}

bool LoginModel::checkMaintainNotice() const {
    if (!_noticeInfo) return false;
    return std::any_of(_noticeInfo->announce.begin(), _noticeInfo->announce.end(),
                       [](const Notice& notice) { return notice.type == NoticeType::MAINTAIN; });
}

void LoginModel::setFuncStatus(std::optional<FuncStatus> status) {
    _funcStatus = status ? std::move(*status) : FuncStatus();
    logInfo("func status: {}", _funcStatus.values());
    dispatchEvent(EVENT_GET_SWITCH_SUC);
}

void LoginModel::setLoginType(LoginType type) {
    _loginType = type;
    dispatchEvent(EVENT_LOGIN_TYPE, type);
}

bool LoginModel::isBindZemboUser() const {
    if (!global().USE_SDK) return true;
    return _zemboUserData && _zemboUserData->bound;
}

void LoginModel::bindZemboUserSuc() {
    if (_zemboUserData) _zemboUserData->bound = true;
    dispatchEvent(EVENT_BIND_ZEMBO_SUC);
}

bool LoginModel::isOpenDownload() const {
    return _downType && _downType->flag != DownType::OFF && _downType->flag != DownType::INSTALLED;
}

bool LoginModel::isAlertDownload() const {
    return isOpenDownload() && _downType->flag != DownType::LIGHT_REMIND;
}

}  // namespace ondavel
