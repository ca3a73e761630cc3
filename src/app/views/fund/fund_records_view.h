#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/models/fund/fund_round_records.h"
#include "app/views/view_base.h"

namespace ondavel {

class CheckBox;
class FundPrizePicture;
class ListView;
class Text;

// The third tab of the treasure hunt: the player's own rounds under three sub-tabs, running, finished and won. A
// touch on a running or finished round shows its entry numbers; a won round has a share button. A reply of another
// sub-tab than the one now chosen is not drawn.
class FundRecordsView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/fund_records_view.csb";
    static constexpr const char* NODE_NAME = "FUND_RECORDS_VIEW";
    enum Sub : int { RUNNING = 1, FINISH = 2, AWARDS = 3 };
    static constexpr Size NUMS_BOX_SIZE{440, 310};
    static constexpr Size NUMS_CONTENT_SIZE{440, 200};
    static constexpr Size NUMS_SCROLL_SIZE{440, 170};
    static constexpr float NUMS_FONT_SIZE = 22;
    static constexpr size_t NUMS_PER_LINE = 4;

    FundRecordsView();
    ~FundRecordsView() override;
    void onCreate() override;

    // Sub-tab 1, its list asked.
    void getRecords();
    // Sub-tab 1 marked, nothing asked.
    void reset();
    // Chooses a sub-tab as a touch on it does.
    void selectSub(Sub sub);
    Sub currentSub() const { return _current; }
    std::vector<Node*> rows() const;

    // The entry numbers as the box lists them: each followed by two spaces, four to a line.
    static std::string numbersMarkup(const std::vector<int64_t>& numbers);
    // Opens the box of a round's entry numbers.
    static void showNumbers(int64_t round, const std::string& title, int64_t joinNum,
                            const std::vector<int64_t>& numbers);

private:
    struct Row;
    void ask();
    void mark(Sub sub);
    void showRecords(const FundRoundRecords& records);
    Row& addRow(const char* templateName, const std::string& image, const std::string& md5);

    Sub _current = RUNNING;
    ListView* _list = nullptr;
    Text* _nullTip = nullptr;
    CheckBox* _tabs[3] = {};
    std::vector<std::unique_ptr<Row>> _rows;
};

}  // namespace ondavel
