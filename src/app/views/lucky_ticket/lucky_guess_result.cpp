/*
 * Fills the popup once, in onCreate, from the params it was built with. Two facts decide its look:
 * whether the round is drawn, told by a luckyNum that is not empty, and whether the rows are the
 * player's own bets. Together they settle if the third column shows, for the header and the rows
 * alike.
 */
#include "app/views/lucky_ticket/lucky_guess_result.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "app/app.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace ondavel {

// The base is built first, so the title is read before params is moved from.
LuckyGuessResult::LuckyGuessResult(GuessResultParams params)
    : PopupView({.size = SIZE, .title = params.title}, UI_FILE), _params(std::move(params)) {}

void LuckyGuessResult::onCreate() {
    PopupView::onCreate();
    const bool drawn = !_params.luckyNum.empty();
    const bool own = _params.type == LuckyTicketModel::SELF;
    auto& rightTitle = needUIChild<Text>("txtRightTitle");
    auto& rightNum = needUIChild<Text>("txtRightNum");
    auto& unopen = needUIChild<Text>("txtUnopenTitle");
    rightTitle.setText(_T("LUCKY_TICKET_RIGHT_NUM_TITLE"));
    rightNum.setText(_params.luckyNum);
    unopen.setText(_T("LUCKY_TICKET_UNOPEN"));
    rightTitle.setVisible(drawn);
    rightNum.setVisible(drawn);
    unopen.setVisible(!drawn);
    needUIChild<Text>("txtRound").setText(fmt::sprintf(_T("LUCKY_TICKET_ROUND_TITLE"), _params.round));

    // The gold of own bets means something only once the round is drawn.
    const bool third = !own || drawn;
    Node& header = needUIChild("pnlTitle");
    for (int i = 1; i <= 3; ++i) {
        Text& title = needChild<Text>(header, fmt::format("txtTitle{}", i));
        // Round results use titles 1 to 3 and own bets 4 to 6: the second column of own bets takes
        // title 5.
        title.setText(_T(fmt::format("LUCKY_TICKET_RESULT_TITLE_{}", own ? i : i + 3)));
        title.setVisible(i < 3 || third);
    }

    auto& list = needUIChild<ListView>("listRecord");
    for (const GuessResultParams::Row& entry : _params.list) {
        Node& row = list.pushBackDefaultItem();
        row.setVisible(true);
        // For results content1 is a tier number that completes a text key: "2" gives
        // LUCKY_TICKET_POS_2.
        needChild<Text>(row, "txtContent1")
            .setText(own ? entry.content1 : _T(fmt::format("LUCKY_TICKET_POS_{}", entry.content1)));
        needChild<Text>(row, "txtContent2").setText(fmt::format("{}", entry.content2));
        Text& gold = needChild<Text>(row, "txtContent3");
        gold.setText(entry.content3 == 0 ? std::string("-") : fmt::format("{}", entry.content3));
        gold.setTextColor(GOLD_COLOR);
        gold.setVisible(third);
        auto& sign = needChild<ImageView>(row, "imgSign");
        // The image is chosen only with a tier present, as pos is dereferenced for its name.
        const bool badge = third && entry.pos.has_value();
        if (badge) sign.setImage(fmt::format("lucky_ticket/sign_{}.png", *entry.pos));
        sign.setVisible(badge);
    }
}

}  // namespace ondavel
