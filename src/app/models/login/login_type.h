#pragma once

namespace ondavel {

// Which logins the account-system screens offer.
struct LoginType {
    bool isQQWeixinLogin = false;
};

}  // namespace ondavel
