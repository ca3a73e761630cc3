/*
 * Lets the player enter a code and a number of bets, then hands both to the controller. The edit
 * box is the one place the code is kept: typing, the random pick and setCode all write there, and
 * showPicks redraws the balls from its text. The count goes through setCount, which keeps the
 * number and the price in step. guess reads both again and sends the bet only after its checks
 * pass.
 */
#include "app/views/lucky_ticket/lucky_guess_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/lucky_ticket_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/utils/global.h"
#include "app/views/component/widget_factory.h"
#include "app/views/view_mgr.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

constexpr const char* BALL = "lucky_ticket/ball.png";
constexpr const char* BALL_EMPTY = "lucky_ticket/ball_empty.png";

// The search from the back stops at begin, so a text of nothing but blanks gives an empty string
// instead of crossing over.
std::string trimmed(const std::string& text) {
    const auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    auto begin = std::find_if_not(text.begin(), text.end(), blank);
    auto end = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(begin), blank).base();
    return {begin, end};
}

// Characters, not bytes.
size_t characters(const std::string& text) {
    // In UTF-8 each byte after a character's first has 10 as its top two bits and is skipped, so
    // the two bytes C3 A9 count as one character.
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

LuckyGuessView::LuckyGuessView(LuckyGuessParams /*params*/)
    : PopupView({.size = SIZE, .title = _T("LUCKY_TICKET_TITLE")}, UI_FILE) {}

void LuckyGuessView::onCreate() {
    PopupView::onCreate();
    Node& input = needUIChild("pnlInput");
    _countText = &needUIChild<Text>("txtGuessNum");
    _cost = &needChild<Text>(needUIChild("pnlCost"), "txtCost");
    for (size_t i = 0; i < CODE_LENGTH; ++i) {
        _pickBalls[i] = &needUIChild<ImageView>(fmt::format("imgPick{}", i + 1));
        _picks[i] = &needUIChild<Text>(fmt::format("txtPick{}", i + 1));
    }
    needUIChild<Text>("txtSelectTitle").setText(_T("LUCKY_TICKET_SELECT_TITLE"));
    auto& random = needUIChild<Button>("btnRandom");
    auto& confirm = needUIChild<Button>("btnGuess");
    needChild<Text>(random, "txtBtn").setText(_T("LUCKY_TICKET_RANDOM_LABEL"));
    needChild<Text>(confirm, "txtBtn").setText(_T("LUCKY_TICKET_OK_LABEL"));

    auto box = WidgetFactory::newEditBox({.size = CODE_BOX,
                                          .fontSize = CODE_FONT_SIZE,
                                          .maxLength = CODE_LENGTH,
                                          .inputMode = InputMode::phone,
                                          .placeHolder = _T("LUCKY_TICKET_NUM_INPUT"),
                                          .handler = [this](EditBoxEvent event) {
                                              // Blanks are cut when editing ends, before the balls
                                              // are redrawn, so a leading space no longer shifts
                                              // the digits.
                                              if (event == EditBoxEvent::ended) _box->setText(trimmed(_box->text()));
                                              showPicks();
                                          }});
    box->setName(CODE_BOX_NAME);
    box->setAnchor({0.5F, 0.5F});
    box->setPosition({input.size().width / 2, input.size().height / 2});
    // The handler and showPicks use _box unchecked, so it is set before showPicks runs below. The
    // input panel owns the box; _box only points to it.
    _box = &input.add(std::move(box));

    // The count stops at 1 going down. Going up it has no limit here; guess compares the cost with
    // what the player has.
    needUIChild<Button>("btnReduce").onClick([this] { setCount(std::max(1, _count - 1)); });
    needUIChild<Button>("btnAdd").onClick([this] { setCount(_count + 1); });
    random.onClick([this] { randomCode(); });
    confirm.onClick([this] { guess(); });
    setCount(1);
    showPicks();
}

void LuckyGuessView::setCount(int32_t count) {
    _count = count;
    _countText->setText(fmt::format("{}", _count));
    _cost->setText(fmt::format("x{}", _count * global().LUCKY_TICKET_GUESS_COST));
}

void LuckyGuessView::randomCode() {
    std::string code;
    // The code is built as text, so leading zeros survive, as in 00492.
    for (size_t i = 0; i < CODE_LENGTH; ++i) code += static_cast<char>('0' + engine().random().between(0, 9));
    setCode(code);
}

void LuckyGuessView::setCode(const std::string& code) {
    _box->setText(code);
    showPicks();
}

void LuckyGuessView::showPicks() {
    const std::string code = _box->text();
    for (size_t i = 0; i < CODE_LENGTH; ++i) {
        // Each position is judged alone: "12a4" fills balls 1, 2 and 4 and leaves 3 and 5 empty.
        const bool digit = i < code.size() && code[i] >= '0' && code[i] <= '9';
        _pickBalls[i]->setImage(digit ? BALL : BALL_EMPTY);
        _picks[i]->setText(digit ? code.substr(i, 1) : "");
        _picks[i]->setVisible(digit);
    }
}

// The checks run in order, cost, length, form, and the first to fail shows its tip and sends
// nothing.
void LuckyGuessView::guess() {
    const int64_t cost = _count * global().LUCKY_TICKET_GUESS_COST;
    if (cost > ctrls().get<RoleCtrl>().getModel().getTreasure())
        return viewMgr().showTip({.text = _T("LUCKY_TICKET_NOT_ENOUGH")});
    const std::string code = _box->text();
    // Counting characters gives the fitting tip: five full-width digits take 15 bytes, pass this
    // check and are then refused for their form.
    if (characters(code) != CODE_LENGTH) return viewMgr().showTip({.text = _T("LUCKY_TICKET_CODE_COUNT_ERROR")});
    if (!std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return viewMgr().showTip({.text = _T("LUCKY_TICKET_CODE_FORMAT_ERROR")});
    ctrls().get<LuckyTicketCtrl>().bet(code, _count);
}

}  // namespace ondavel
