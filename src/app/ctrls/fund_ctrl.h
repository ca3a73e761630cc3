#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/ctrls/http_ctrl.h"
#include "app/models/fund/fund_model.h"

namespace ondavel {

// The treasure hunt's and the exchange shop's services: the shop web API's methods, the join and exchange on the
// game server, and the prize-picture cache. It names the player by the server and role of the login as they stand
// when it is made, so it is first read once the game flow has set the role. Every web reply reaches the screens as a
// FundModel event on success only; a failure shows its tip (as HttpCtrl does) and changes nothing.
//
// The contact calls carry the server and role ids but no login token: the shop's web API takes them in that form,
// so they stay so. Contact details (names, phone numbers, addresses) are never logged.
class FundCtrl : public Ctrl<FundModel, HttpCtrl> {
public:
    static constexpr std::string_view KEY = "fund";
    // The prize-picture cache below the writable folder: one file per picture, named by its md5 and ".png".
    static constexpr std::string_view SHOP_IMAGES_PATH = "res/fund_shop/";

    FundCtrl();

    // The web methods, each raising its model event on success. Virtual so that the gallery answers them
    // without a server.
    virtual void getShopItems();
    virtual void getHistoryRounds(int64_t itemId);
    virtual void getLuckyCardCalDetail(int64_t itemId, int64_t round);
    virtual void getRoleRunRounds();
    virtual void getRoleFinishRounds();
    virtual void getRoleLuckyRounds();
    // Once the server took it, `info` becomes the saved contact, and a tip says so.
    virtual void saveAddressInfo(const AddressInfo& info);
    // The delivery contact the server keeps for the player: after login, and at each new contact form. A player
    // who never saved one has none, and the saved contact stays as it was.
    virtual void getAddressInfo();
    // The show-real flag takes `showReal` only when the answer comes.
    virtual void getLastFinishRounds(bool showReal);
    virtual void getExchangeItemInfos();
    virtual void getExchangeRecords();

    // On the game server. A refusal for a missing or wrong contact asks the player to give one.
    void join(const FundJoin& entries);
    void exchange(int32_t itemId);

    // The cached picture of `md5`, whether or not it is there; none for an md5 that is not 32 hex digits, which
    // forms no file name.
    static std::optional<std::string> imageName(std::string_view md5);
    // True when the cached file of `md5` is there and its bytes still hash to that md5 (case aside).
    bool checkMD5(std::string_view md5) const;
    // The cached file's path below the writable folder, for a view that shows it; none as for imageName.
    std::optional<std::filesystem::path> imagePath(std::string_view md5) const;
    // Fetches the picture and caches it under its md5 once its bytes hash to it, then raises EVENT_DOWNLOAD_IMAGE.
    // A mismatched body is fetched again up to three more times; any other failure ends it silently.
    void downloadImage(PrizeImageRef data);

    // Shares a won round through the host on Android; elsewhere nothing.
    void getShowOffInfo(const std::string& itemName, int64_t joinNum);

private:
    // The player's server and role, as the web API names them.
    FormFields playerFields() const;
    void fetchImage(PrizeImageRef data);

    std::optional<int32_t> _serverId;
    int32_t _roleId = 0;
};

}  // namespace ondavel
