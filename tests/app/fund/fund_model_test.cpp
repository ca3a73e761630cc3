// Whether the saved contact can take a delivery.
#include "app/models/fund/fund_model.h"

#include <gtest/gtest.h>

namespace ondavel::test {
namespace {

// Each case copies one complete contact, changes at most one field and gives it to the same model,
// so a refusal can come only from that field.
TEST(FundModelTest, AContactTakesADeliveryOnlyWithANumberAndEveryPlace) {
    const AddressInfo whole{
        .phoneNum = "13800001111", .name = "林小鱼", .province = "浙江", .city = "舟山", .address = "海港路 8 号"};
    struct Case {
        const char* what;
        void (*spoil)(AddressInfo&);
        bool complete;
    };
    // The phone is judged by its rounded value: 0.6 becomes 1 and passes, while 0.4 becomes 0 and
    // fails like a plain 0. 138-0000 fails too, so leading digits are not enough.
    const Case cases[] = {
        {"whole", [](AddressInfo&) {}, true},
        {"no qq needed", [](AddressInfo& a) { a.qq.clear(); }, true},
        {"phone rounds to a number", [](AddressInfo& a) { a.phoneNum = "0.6"; }, true},
        {"phone 0", [](AddressInfo& a) { a.phoneNum = "0"; }, false},
        {"phone rounds to 0", [](AddressInfo& a) { a.phoneNum = "0.4"; }, false},
        {"phone not a number", [](AddressInfo& a) { a.phoneNum = "138-0000"; }, false},
        {"no phone", [](AddressInfo& a) { a.phoneNum.clear(); }, false},
        {"no name", [](AddressInfo& a) { a.name.clear(); }, false},
        {"no province", [](AddressInfo& a) { a.province.clear(); }, false},
        {"no city", [](AddressInfo& a) { a.city.clear(); }, false},
        {"no address", [](AddressInfo& a) { a.address.clear(); }, false},
    };
    FundModel model;
    // A model that was never given a contact must refuse as well, so this check has to come before
    // the first setAddressInfo.
    EXPECT_FALSE(model.checkAddress());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AddressInfo info = whole;
        c.spoil(info);
        model.setAddressInfo(info);
        EXPECT_EQ(model.checkAddress(), c.complete);
    }
}

}  // namespace
}  // namespace ondavel::test
