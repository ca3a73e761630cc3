#pragma once

#include <vector>

#include "app/views/component/popup_view.h"
#include "app/views/lottery/lottery_rank_view_name.h"

namespace ondavel {

class ListView;
class Node;
struct LotteryRankItem;

// The treasure-hunt ranking: every row the server sends, numbered by its place in the answer, and the player's own
// row, which shows his nickname and, when he is among the rows, the same four values as his row there.
class LotteryRankView : public PopupView {
public:
    static constexpr const char* UI_FILE = "ui/lottery_rank_view.csb";
    static constexpr Size SIZE{560, 400};
    static constexpr Color3 NAME_COLOR{255, 165, 0};
    static constexpr Color3 AWARD_COLOR{0, 255, 0};
    static constexpr float NAME_WIDTH = 140;

    explicit LotteryRankView(LotteryRankViewParams params = {});
    void onCreate() override;

private:
    void showRank(const std::vector<LotteryRankItem>& items);
    // Fills `txtContent1` to `txtContent4` under `row`.
    static void fillRow(Node& row, size_t rank, const LotteryRankItem& item);

    ListView* _list = nullptr;
    Node* _mine = nullptr;
};

}  // namespace ondavel
