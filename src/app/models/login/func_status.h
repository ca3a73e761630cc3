#pragma once

#include <map>
#include <string>
#include <string_view>

namespace ondavel {

// The name of one feature switch.
struct FuncKey {
    std::string_view name;
};

// The feature switches of the switch reply. A key set to true hides or turns off a feature (`appstore` and `debug`
// turn something on instead); a key that is absent, or holds anything but the boolean true, counts as false.
class FuncStatus {
public:
    static constexpr FuncKey ACTIVITY{"activity"};
    static constexpr FuncKey ANNOUNCE{"announce"};
    static constexpr FuncKey APPSTORE{"appstore"};
    static constexpr FuncKey ARENA{"arena"};
    static constexpr FuncKey BACK{"back"};
    static constexpr FuncKey BLESS{"bless"};
    static constexpr FuncKey BOWL{"bowl"};
    static constexpr FuncKey BOX{"box"};
    static constexpr FuncKey CARD{"card"};
    static constexpr FuncKey CHONGZHI{"chongzhi"};
    static constexpr FuncKey COUPON{"coupon"};
    static constexpr FuncKey CRAZY{"crazy"};
    static constexpr FuncKey CUSTOMER{"customer"};
    static constexpr FuncKey DEBUG{"debug"};
    static constexpr FuncKey DISK{"disk"};
    static constexpr FuncKey EXCHANGE{"exchange"};
    static constexpr FuncKey FIRST{"first"};
    static constexpr FuncKey FRUIT{"fruit"};
    static constexpr FuncKey FUND{"fund"};
    static constexpr FuncKey HELP{"help"};
    static constexpr FuncKey HUNT{"hunt"};
    static constexpr FuncKey LOTTERY{"lottery"};
    static constexpr FuncKey LUCKY_BAG{"lucky_bag"};
    static constexpr FuncKey MARQUEE{"marquee"};
    static constexpr FuncKey PRIZE{"prize"};
    static constexpr FuncKey RECHARGE{"recharge"};
    static constexpr FuncKey SEVEN_DAY{"seven_day"};
    static constexpr FuncKey SHARE{"share"};
    static constexpr FuncKey SUPER_VIP{"super_vip"};
    static constexpr FuncKey WISHWELL{"wishwell"};

    bool isOn(FuncKey key) const {
        auto it = _on.find(key.name);
        return it != _on.end() && it->second;
    }
    void set(std::string key, bool on) { _on[std::move(key)] = on; }
    bool empty() const { return _on.empty(); }
    const std::map<std::string, bool, std::less<>>& values() const { return _on; }

private:
    std::map<std::string, bool, std::less<>> _on;
};

}  // namespace ondavel
