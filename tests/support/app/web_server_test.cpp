/*
 * Points the application's shop calls at the local server once a role is logged in, and takes the
 * number of pending HTTP calls as the sign of whether they have been answered.
 */
#include "support/app/web_server_test.h"

#include "app/app.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/utils/global.h"

namespace ondavel::test {

const DeliveryContact SAMPLE_CONTACT{.phoneNum = "13800001111",
                                     .name = "林小鱼",
                                     .province = "浙江",
                                     .city = "舟山",
                                     .address = "海港路 8 号",
                                     .qq = "123456"};

void WebServerTest::SetUp() {
    // The base goes first because it logs in and sets `roleId`, which the role model is given
    // below.
    ServerTest::SetUp();
    global().SHOP_URL = server.webBase() + "api.php";
    global().API_KEY = server.apiKey();
    ctrls().get<LoginCtrl>().getModel().setServerId(1);
    ctrls().get<RoleCtrl>().getModel().setRoleId(roleId);
}

void WebServerTest::answered() {
    ASSERT_TRUE(pumpUntil([&] { return fixture.app().http().pendingCount() == 0; }, true));
}

bool WebServerTest::sending() {
    return fixture.app().http().pendingCount() > 0;
}

}  // namespace ondavel::test
