#pragma once

#include <optional>
#include <vector>

#include "app/models/fund/address_info.h"
#include "app/models/fund/exchange_item.h"
#include "app/models/fund/exchange_record.h"
#include "app/models/fund/fund_cal_detail.h"
#include "app/models/fund/fund_item.h"
#include "app/models/fund/fund_item_history.h"
#include "app/models/fund/fund_join.h"
#include "app/models/fund/fund_latest_round.h"
#include "app/models/fund/fund_round_records.h"
#include "app/models/fund/prize_image_ref.h"
#include "app/models/model_base.h"

namespace ondavel {

// The treasure hunt's state between its screens: the show-real filter of the latest rounds and the player's saved
// delivery contact. Everything else the server sends is relayed to the screens as it comes; nothing of it is kept.
class FundModel : public ModelBase {
public:
    // A prize picture whose file is now in the cache under its md5.
    static constexpr ModelEvent<PrizeImageRef> EVENT_DOWNLOAD_IMAGE{"EVENT_DOWNLOAD_IMAGE"};
    static constexpr ModelEvent<std::vector<FundItem>> EVENT_SHOP_DATA{"EVENT_SHOP_DATA"};
    // None opens the formula with its explanation only.
    static constexpr ModelEvent<std::optional<FundCalDetail>> EVENT_FORMULA_DATA{"EVENT_FORMULA_DATA"};
    static constexpr ModelEvent<FundItemHistory> EVENT_DETAIL_RECORDS_DATA{"EVENT_DETAIL_RECORDS_DATA"};
    static constexpr ModelEvent<FundJoin> EVENT_JOIN_SUC{"EVENT_JOIN_SUC"};
    static constexpr ModelEvent<FundRoundRecords> EVENT_RECORDS_DATA{"EVENT_RECORDS_DATA"};
    static constexpr ModelEvent<AddressInfo> EVENT_ADDRESS_DATA{"EVENT_ADDRESS_DATA"};
    static constexpr ModelEvent<std::vector<FundLatestRound>> EVENT_LATEST_RECORDS{"EVENT_LATEST_RECORDS"};
    static constexpr ModelEvent<std::vector<ExchangeItem>> EVENT_EXCHANGE_DATA{"EVENT_EXCHANGE_DATA"};
    static constexpr ModelEvent<std::vector<ExchangeRecord>> EVENT_EXCHANGE_RECORDS{"EVENT_EXCHANGE_RECORDS"};
    // The exchanged item.
    static constexpr ModelEvent<int32_t> EVENT_EXCHANGE_SUC{"EVENT_EXCHANGE_SUC"};
    // The player agreed to fill in the contact after a join refused for it.
    static constexpr ModelEvent<> EVENT_JUMP_TO_CONTACT{"EVENT_JUMP_TO_CONTACT"};

    // The contact the server has for the player becomes the saved one, and the screens hear it.
    void setAddressInfo(AddressInfo info);
    // None until the server has told one.
    const AddressInfo* getAddressInfo() const { return _address ? &*_address : nullptr; }
    // Whether the saved contact can take a delivery: a phone number that reads as a number other than 0, and a
    // name, province, city and address.
    bool checkAddress() const;

    bool isShowReal() const { return _showReal; }
    void setShowReal(bool value) { _showReal = value; }

    // Each raises its event with the data.
    void joinSuc(const FundJoin& data) { dispatchEvent(EVENT_JOIN_SUC, data); }
    void exchangeSuc(int32_t itemId) { dispatchEvent(EVENT_EXCHANGE_SUC, itemId); }
    void jumpToContact() { dispatchEvent(EVENT_JUMP_TO_CONTACT); }
    void setShopData(const std::vector<FundItem>& data) { dispatchEvent(EVENT_SHOP_DATA, data); }
    void setDetailRecords(const FundItemHistory& data) { dispatchEvent(EVENT_DETAIL_RECORDS_DATA, data); }
    void setCalDetail(const std::optional<FundCalDetail>& data) { dispatchEvent(EVENT_FORMULA_DATA, data); }
    void downloadImage(const PrizeImageRef& data) { dispatchEvent(EVENT_DOWNLOAD_IMAGE, data); }
    void setRecordsData(const FundRoundRecords& data) { dispatchEvent(EVENT_RECORDS_DATA, data); }
    void setLastFinishRecords(const std::vector<FundLatestRound>& data) { dispatchEvent(EVENT_LATEST_RECORDS, data); }
    void setExchangeItemInfos(const std::vector<ExchangeItem>& data) { dispatchEvent(EVENT_EXCHANGE_DATA, data); }
    void setExchangeRecords(const std::vector<ExchangeRecord>& data) { dispatchEvent(EVENT_EXCHANGE_RECORDS, data); }

private:
    std::optional<AddressInfo> _address;
    bool _showReal = true;
};

}  // namespace ondavel
