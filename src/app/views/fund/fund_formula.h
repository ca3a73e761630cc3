#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/models/fund/fund_cal_detail.h"
#include "app/views/view_base.h"

namespace ondavel {

class ListView;

// How a winning number comes about: the values A, C and D the server sent and, behind a toggle, the entries that
// make up A, the first of them lowest. Without data it shows the explanations of A and C alone.
class FundFormula : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/fund_formula.csb";
    static constexpr const char* NODE_NAME = "FUND_FORMULA";
    static constexpr float PANEL_WIDTH = 750;
    static constexpr float RECORDS_CLOSED_HEIGHT = 40;
    static constexpr float D_HEIGHT = 90;

    // `onBack` gets the data on show.
    explicit FundFormula(std::function<void(const std::optional<FundCalDetail>&)> onBack);
    void onCreate() override;

    void setCalDetailList(const std::optional<FundCalDetail>& data);
    // Opens or closes the record list, as a touch on its toggle does.
    void toggleRecords();
    bool recordsOpen() const { return _open; }
    // The record rows, first record first.
    const std::vector<Node*>& recordRows() const { return _rows; }

private:
    void openRecords();
    void closeRecords();
    void relayout();

    std::function<void(const std::optional<FundCalDetail>&)> _onBack;
    std::optional<FundCalDetail> _data;
    ListView* _list = nullptr;
    Node* _cal2 = nullptr;
    Node* _cal4 = nullptr;
    Node* _records = nullptr;
    Node* _recordTitle = nullptr;
    Node* _recordTemplate = nullptr;
    Node* _arrow = nullptr;
    std::vector<Node*> _rows;
    bool _open = false;
};

}  // namespace ondavel
