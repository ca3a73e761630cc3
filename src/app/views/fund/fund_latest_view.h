#pragma once

#include <memory>
#include <vector>

#include "app/views/view_base.h"

namespace ondavel {

class CheckBox;
class FundDetailRecords;
class FundFormula;
class ListView;
struct FundLatestRound;

// The second tab of the treasure hunt: the rounds of every prize that ended last, each counting down to its draw
// before it shows its winner, with the show-real filter; a row's button opens that prize's past rounds, and their
// first row the formula, over the list.
class FundLatestView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/fund_latest_view.csb";
    static constexpr const char* NODE_NAME = "FUND_LATEST_VIEW";
    static constexpr double TICK = 1;

    FundLatestView();
    ~FundLatestView() override;
    void onCreate() override;

    void getRecords();
    // The list shown, its two panels hidden.
    void reset();

    std::vector<Node*> rows() const;
    FundDetailRecords& pastRounds() const { return *_records; }
    FundFormula& formula() const { return *_formula; }
    bool waiting(size_t row) const;

private:
    struct Row;
    void showRounds(const std::vector<FundLatestRound>& rounds);
    void drawCountdown(Row& row);
    void tick();

    ListView* _list = nullptr;
    CheckBox* _check = nullptr;
    std::unique_ptr<Node> _template;
    std::vector<std::unique_ptr<Row>> _rows;
    FundDetailRecords* _records = nullptr;
    FundFormula* _formula = nullptr;
};

}  // namespace ondavel
