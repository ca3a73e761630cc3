#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/views/view_base.h"

namespace ondavel {

class EditBox;
enum class EditBoxEvent;
class LoadingBar;
class Text;
class FundPrizePicture;
struct FundItem;

// The detail of one prize: its round, how full it is, and the selector of the entries to buy, one treasure card
// each. The selector stays between 0 and the round's free entries, but for select-all with too few cards, which
// takes the card balance. The record is the grid card's own, so a join's count shows on both.
class FundShopDetail : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/fund_shop_detail.csb";
    static constexpr const char* NODE_NAME = "FUND_SHOP_DETAIL";
    static constexpr Size BAR_SIZE{536, 22};
    static constexpr Size EDIT_SIZE{100, 40};
    static constexpr Size ALERT_SIZE{350, 200};

    explicit FundShopDetail(std::function<void()> onBack);
    ~FundShopDetail() override;
    void onCreate() override;

    void updateDetail(std::shared_ptr<FundItem> data);
    // The record's count has grown by a join.
    void joinSuc();

    int64_t selector() const { return _selector; }
    const FundItem* record() const { return _data.get(); }
    const LoadingBar& joinBar() const { return *_barJoin; }
    const LoadingBar& readyBar() const { return *_barReadyJoin; }

private:
    int64_t freeEntries() const;
    void redraw();
    void add();
    void reduce();
    void selectAll();
    void typed(EditBoxEvent event);
    void buy();

    std::function<void()> _onBack;
    std::shared_ptr<FundItem> _data;
    int64_t _selector = 0;
    std::unique_ptr<FundPrizePicture> _picture;
    LoadingBar* _barJoin = nullptr;
    LoadingBar* _barReadyJoin = nullptr;
    EditBox* _edit = nullptr;
    Text* _num = nullptr;
};

}  // namespace ondavel
