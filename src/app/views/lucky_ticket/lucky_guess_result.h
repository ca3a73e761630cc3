#pragma once

#include "app/views/component/popup_view.h"
#include "app/views/lucky_ticket/lucky_guess_result_name.h"

namespace ondavel {

// The details of one round, as the stand read them from the server: the player's own bets with the gold each won and
// its tier badge (the gold column and the badges only once the round is drawn), or the round's results by tier.
class LuckyGuessResult : public PopupView {
public:
    static constexpr const char* UI_FILE = "ui/lucky_guess_result_view.csb";
    static constexpr Size SIZE{550, 300};
    static constexpr Color4 GOLD_COLOR{255, 205, 0, 255};

    explicit LuckyGuessResult(GuessResultParams params = {});
    void onCreate() override;

private:
    GuessResultParams _params;
};

}  // namespace ondavel
