#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/models/fund/fund_past_round.h"
#include "app/views/view_base.h"

namespace ondavel {

class FundPrizePicture;
class ListView;

// The drawn rounds of one prize, each with its winner; the newest round's button opens its winner formula. Rows are
// kept for reuse while the panel lives.
class FundDetailRecords : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/fund_detail_records.csb";
    static constexpr const char* NODE_NAME = "FUND_DETAIL_RECORDS";

    // The prize on show: a grid card's or a latest row's.
    struct Item {
        int64_t itemId = 0;
        std::string title;
        std::string md5;
    };

    explicit FundDetailRecords(std::function<void()> onBack);
    ~FundDetailRecords() override;
    void onCreate() override;

    void updateDetailRecords(Item data, const std::vector<FundPastRound>& records);

    const Item& item() const { return _item; }
    // The rows in use, top first.
    std::vector<Node*> rows() const;
    // Whether any row in use still waits for the picture.
    bool waiting() const;

private:
    struct Row;
    void fill(Row& row, const FundPastRound& record, bool first);

    std::function<void()> _onBack;
    Item _item;
    ListView* _list = nullptr;
    std::unique_ptr<Node> _template;
    std::vector<std::unique_ptr<Row>> _used;
    std::vector<std::unique_ptr<Row>> _pool;
};

}  // namespace ondavel
