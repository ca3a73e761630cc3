#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/views/view_base.h"

namespace ondavel {

class FundDetailRecords;
class FundFormula;
class FundPrizePicture;
class FundShopDetail;
class ScrollView;
struct FundItem;

// The first tab of the treasure hunt: the grid of prize cards in three columns, and over it in turn the detail of a
// prize, its past rounds and the winner formula. A join that fills a round asks the list again and reopens the
// prize's detail on its new round.
class FundShopView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/fund_shop_view.csb";
    static constexpr const char* NODE_NAME = "FUND_SHOP_VIEW";
    static constexpr int COLUMNS = 3;
    static constexpr float LEFT = 20;
    static constexpr float GAP = 20;

    FundShopView();
    ~FundShopView() override;
    void onCreate() override;

    void getShopData();
    // Opens the detail of the card of `itemId`, as a touch on it does.
    void openItem(int64_t itemId);
    // Hides the three panels.
    void reset();

    // The cards of the last list, in its order.
    std::vector<Node*> cards() const;
    FundShopDetail& detail() const { return *_detail; }
    FundDetailRecords& pastRounds() const { return *_records; }
    FundFormula& formula() const { return *_formula; }
    // Whether the card of `itemId` still waits for its picture.
    bool waiting(int64_t itemId) const;

private:
    struct Card;
    void showItems(const std::vector<FundItem>& items);
    void openDetail(const std::shared_ptr<FundItem>& item);
    void drawProgress(Card& card);
    void onJoinSuc(int64_t itemId, int64_t joinNum);
    Card* find(int64_t itemId) const;

    ScrollView* _list = nullptr;
    Node* _template = nullptr;
    std::vector<std::unique_ptr<Card>> _cards;
    std::optional<int64_t> _reopen;
    FundShopDetail* _detail = nullptr;
    FundDetailRecords* _records = nullptr;
    FundFormula* _formula = nullptr;
};

}  // namespace ondavel
