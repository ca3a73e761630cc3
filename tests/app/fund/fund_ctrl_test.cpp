// The treasure hunt's delivery contact, which the login asks the shop's web API for.
#include "app/ctrls/fund_ctrl.h"

#include <vector>

#include <gtest/gtest.h>

#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/views/component/request_overlay.h"
#include "devserver/role_record.h"
#include "engine/engine.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"

namespace ondavel::test {
namespace {

class FundCtrlTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        global().SHOP_URL = server.webBase() + "api.php";
        global().API_KEY = server.apiKey();
        ctrls().get<LoginCtrl>().getModel().setServerId(1);
    }

    // The fund controller made as the login makes it, once the role is known, and its contact events.
    FundModel& fundFor(int32_t role) {
        ctrls().get<RoleCtrl>().getModel().setRoleId(role);
        FundModel& model = ctrls().get<FundCtrl>().getModel();
        model.addEventListener(FundModel::EVENT_ADDRESS_DATA, listening,
                               [this](const AddressInfo& info) { heard.push_back(info); });
        return model;
    }
    // Until the web call has been answered and its spinner is gone.
    void answered() {
        ASSERT_TRUE(pumpUntil([&] { return fixture.app().http().pendingCount() == 0; }, true));
    }

    std::vector<AddressInfo> heard;
    Lifetime listening;
};

TEST_F(FundCtrlTest, TheSavedContactOfTheRoleBecomesTheModels) {
    serverRole().contact = DeliveryContact{.phoneNum = "13800001111",
                                           .name = "林小鱼",
                                           .province = "浙江",
                                           .city = "舟山",
                                           .address = "海港路 8 号",
                                           .qq = ""};
    FundModel& model = fundFor(roleId);
    ctrls().get<FundCtrl>().getAddressInfo();
    answered();
    ASSERT_NE(model.getAddressInfo(), nullptr);
    EXPECT_EQ(model.getAddressInfo()->city, "舟山");
    EXPECT_EQ(model.getAddressInfo()->phoneNum, "13800001111");
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0].address, "海港路 8 号");
}

TEST_F(FundCtrlTest, ARoleWithoutAContactHasNone) {
    FundModel& model = fundFor(roleId);
    ctrls().get<FundCtrl>().getAddressInfo();
    answered();
    EXPECT_EQ(model.getAddressInfo(), nullptr);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(tips(0.1).empty());
}

TEST_F(FundCtrlTest, ARefusalShowsItsTipAndSavesNothing) {
    // A controller made before the login set the role names none, which the server refuses.
    FundModel& model = fundFor(0);
    ctrls().get<FundCtrl>().getAddressInfo();
    answered();
    EXPECT_EQ(model.getAddressInfo(), nullptr);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(tips(0.1), std::vector<std::string>{_T("INVALID_ARG")});
}

TEST_F(FundCtrlTest, AControllerDroppedBeforeTheAnswerHearsNothing) {
    serverRole().contact = DeliveryContact{.phoneNum = "13800001111", .name = "林小鱼"};
    fundFor(roleId);
    ctrls().get<FundCtrl>().getAddressInfo();
    ctrls().reset();
    answered();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(fixture.viewMgr().getRequestView().visible());
}

}  // namespace
}  // namespace ondavel::test
