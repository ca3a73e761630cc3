/*
 * Runs the fruit machine as a cycle: sendRoll asks for a roll, onRoll takes the answer, spin turns
 * the reels and spinDone settles the outcome, either unlocking the buttons or, in auto mode,
 * sending the next roll. The drawn numbers are known before the reels move; the spin only leads up
 * to them. _rolling marks a cycle under way, and _held records that the balance pushes still have
 * to be let go. Failure and the window's exit end the cycle early and clear both.
 */
#include "app/views/fruit/fruit_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/fruit_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/utils/global.h"
#include "config/fruit_config.h"
#include "config/material.h"
#include "engine/action/actions.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

constexpr Color4 AWARD_COLOR{250, 230, 5, 255};
// An image that ends a step below this has left the reel at the bottom and comes back in at the top.
constexpr float BOTTOM = 0;
// Repeated moves leave small rounding errors, so heights are compared with a margin. Rows are 115
// apart, so an image cannot match two of them.
constexpr float HEIGHT_TOLERANCE = 1;

FruitModel& model() {
    return ctrls().get<FruitCtrl>().getModel();
}

std::string framePath(const std::string& icon) {
    return icon + ".png";
}

}  // namespace

FruitView::FruitView(FruitViewParams /*params*/) : ViewBase(UI_FILE) {}

FruitView::~FruitView() = default;

void FruitView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    _reels = &needUIChild("pnlFruitList");
    _rule = &needUIChild("pnlRule");
    _btnStart = &needUIChild<Button>("btnStart");
    _btnAuto = &needUIChild<Button>("btnAuto");
    _btnRule = &needUIChild<Button>("btnRule");
    Node& fruitPanel = needUIChild("pnlFruit");

    fillPayouts();

    needChild<Text>(*_btnRule, "txtBtnTitle").setText(_T("FRUIT_RULE_TITLE"));
    // These three settings match an open payout list. toggleRule reads the state back from
    // imgShow, so they must agree with how the list first appears.
    needChild(*_btnRule, "imgHide").setVisible(true);
    needChild(*_btnRule, "txtBtnTitle").setVisible(false);
    needChild(*_btnRule, "imgShow").setVisible(false);
    _btnRule->onClick([this] { toggleRule(); });

    // The two lamp sets take turns, each lit half of every second.
    const double half = LIGHT_BLINK / 2;
    // This set starts lit and goes dark after half a second, while imgLight4 starts dark and
    // lights up at that moment; equal delays keep them opposite.
    needChild(fruitPanel, "imgLight2").runAction(forever(sequence(delay(half), hide(), delay(half), show())));
    Node& light4 = needChild(fruitPanel, "imgLight4");
    light4.setVisible(false);
    light4.runAction(forever(sequence(delay(half), show(), delay(half), hide())));

    needChild<Text>(fruitPanel, "txtCost").setText(std::to_string(global().FRUIT_COST));

    Node& timesBox = needChild(fruitPanel, "pnlTimes");
    auto times = std::make_unique<HTMLLabel>(HTMLLabelParams{.textWidth = TIMES_WIDTH, .fontSize = TIMES_FONT_SIZE});
    times->setAnchor({0, 0.5F});
    // The bare pointer is taken before ownership moves to the panel, which keeps the label alive
    // from then on.
    _times = times.get();
    timesBox.addChild(std::move(times));

    for (int c = 0; c < REELS; ++c)
        for (int r = 0; r < ROWS; ++r) {
            auto image = std::make_unique<ImageView>();
            image->setAnchor({0.5F, 0.5F});
            image->setPosition(
                {COLUMN_X + static_cast<float>(c) * COLUMN_STEP, ROW_Y + static_cast<float>(r) * ROW_STEP});
            // The cell remembers its image, not a row: images travel down the reel, so after a
            // spin the second index no longer tells where one stands.
            Cell& cell = _cells[static_cast<size_t>(c)][static_cast<size_t>(r)];
            cell.image = image.get();
            _reels->addChild(std::move(image));
            setFruit(cell, START_FRUIT);
        }

    _btnStart->onClick([this] { sendRoll(false); });
    _btnAuto->onClick([this] { sendRoll(true); });
    needUIChild<Button>("btnClose").onClick([] { viewMgr().close(FRUIT_VIEW); });

    FruitModel& fruit = model();
    setModel(&fruit);
    addModelEvent(FruitModel::EVENT_GET_INFO, [this] { showTimes(); });
    addModelEvent(FruitModel::EVENT_ROLL, [this](const FruitRoll& roll) { onRoll(roll); });
    addModelEvent(FruitModel::EVENT_ROLL_FAILED, [this] { onRollFailed(); });
    // Until the server answers, the count reads 0.
    showTimes();
    // Asked for after the listeners and the label are in place, as an answer may come within the
    // call.
    ctrls().get<FruitCtrl>().getInfo();
}

void FruitView::fillPayouts() {
    needChild<Text>(*_rule, "txtTitle").setText(_T("FRUIT_RULE_TITLE"));
    auto& list = needChild<ListView>(*_rule, "listAward");
    std::vector<FruitConfig> rows = _C<FruitConfig>().rows();
    // Sorts a copy of the rows by rank; rows of equal rank keep the order of the table.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });
    const Material* card = _C<Material>().find(Material::TREASURE);
    // Without an entry for the card the award is shown as a bare number.
    const std::string cardName = card ? card->name : std::string();
    for (const FruitConfig& row : rows) {
        Node& line = list.pushBackDefaultItem();
        for (const char* name : {"imgAward1", "imgAward2", "imgAward3"})
            needChild<ImageView>(line, name).setImage(framePath(row.icon));
        auto& award = needChild<Text>(line, "txtAward");
        award.setText(fmt::format("{}{}", row.award, cardName));
        award.setTextColor(AWARD_COLOR);
    }
}

void FruitView::showTimes() {
    _times->setString(fmt::sprintf(_T("FRUIT_LOTTERY_TIMES"), model().getFreeTimes()));
    // Rows run from the label's left edge: the row is centred on its strip by its own width.
    const Size strip = _times->parent()->size();
    // A strip 200 wide with content 120 wide puts the left edge at 40. The content width depends
    // on the text just set, so the position is worked out after it.
    _times->setPosition({(strip.width - _times->getContentWidth()) / 2, strip.height / 2});
}

// Searches the reel by height, since the images change rows. It gives 0 for a column outside 1 to
// 3, and also when no image stands at that row, as in the middle of a step.
int FruitView::fruitAt(int column, int row) const {
    if (column < 1 || column > REELS) return 0;
    const float height = ROW_Y + static_cast<float>(row - 1) * ROW_STEP;
    for (const Cell& cell : _cells[static_cast<size_t>(column - 1)])
        if (std::abs(cell.image->position().y - height) < HEIGHT_TOLERANCE) return cell.fruit;
    return 0;
}

// The state is set before the request goes out, so that an answer or failure arriving within the
// call finds the roll marked as under way and the hold recorded.
void FruitView::sendRoll(bool autoMode) {
    _auto = autoMode;
    lock(true);
    _rolling = true;
    _held = true;
    ctrls().get<FruitCtrl>().roll();
}

void FruitView::onRoll(const FruitRoll& roll) {
    // An answer to a window that closed before it came.
    if (!_rolling) return;
    if (_auto) {
        // The delay comes before each automatic spin, the first included. The roll is copied, as
        // the reference is only good for the event.
        _reels->runAction(sequence(delay(AUTO_DELAY), call([this, roll] { spin(roll); })));
    } else {
        spin(roll);
    }
}

void FruitView::onRollFailed() {
    // The controller let the pushes go already.
    _held = false;
    _rolling = false;
    _auto = false;
    lock(false);
}

void FruitView::spin(const FruitRoll& roll) {
    lock(true);
    showTimes();
    // Kept in a member because the last step and spinDone read it long after this call has
    // returned.
    _results = roll.nums;
    // Each image runs the twenty steps as one sequence, so no frame is lost between steps and the nine stay in
    // step: at each step's start the image on the changing row takes its next fruit, and after each move an image
    // that left the reel at the bottom comes back in at the top.
    _moving = REELS * ROWS;
    for (size_t c = 0; c < _cells.size(); ++c)
        for (Cell& cell : _cells[c]) {
            std::vector<FiniteActionPtr> steps;
            for (int index = 1; index <= STEPS; ++index) {
                // The last change happens on row 2, at height 180, as step 20 begins; that step
                // then carries the image down to 65, the row where results are read. The cell can
                // be captured by reference because the array lives as long as the view.
                steps.push_back(call([this, &cell, c, index] {
                    if (std::abs(cell.image->position().y - CHANGE_ROW_Y) < HEIGHT_TOLERANCE)
                        setFruit(cell, index == STEPS ? _results[c] : engine().random().between(1, START_FRUIT));
                }));
                // A whole spin takes 0.2 + 18 * 0.1 + 0.2 = 2.2 seconds. The first step gathers
                // speed and the last one slows down.
                const double time = index == 1 ? FIRST_STEP_TIME : index == STEPS ? LAST_STEP_TIME : STEP_TIME;
                FiniteActionPtr move = moveBy(time, {0, -ROW_STEP});
                if (index == 1)
                    move = sineIn(std::move(move));
                else if (index == STEPS)
                    move = sineOut(std::move(move));
                steps.push_back(std::move(move));
                // An image on the lowest row moves from 65 to -50, which is below the reel, and is
                // lifted by 3 * 115 to 295, the top row. One that came down from 180 stands at 65
                // and stays.
                steps.push_back(call([&cell] {
                    const Vec2 at = cell.image->position();
                    if (at.y < BOTTOM) cell.image->setPosition({at.x, at.y + static_cast<float>(ROWS) * ROW_STEP});
                }));
            }
            // Each image counts itself off at its end, and the ninth one closes the spin, so
            // spinDone runs once.
            steps.push_back(call([this] {
                if (--_moving == 0) spinDone();
            }));
            cell.image->runAction(sequence(std::move(steps)));
        }
}

void FruitView::spinDone() {
    // The pushes are let go before the award is shown and before a further roll takes a new hold.
    releasePushes();
    const FruitRoll roll{.nums = _results};
    if (roll.isWin()) {
        // On a win the three numbers are alike, so the first one finds the payout. A number
        // without a row in the table shows no award.
        if (const FruitConfig* row = _C<FruitConfig>().find(roll.nums[0]))
            viewMgr().showAwards({.awards = {{.goodsId = Material::TREASURE, .amount = row->award}}});
    }
    // The buttons stay locked and _rolling stays set from one automatic roll to the next.
    if (_auto) return sendRoll(true);
    _rolling = false;
    lock(false);
}

// Covers the two roll buttons only. The window can still be closed during a spin, which is why
// onExit has to tidy up.
void FruitView::lock(bool locked) {
    _btnStart->setTouchEnabled(!locked);
    _btnAuto->setTouchEnabled(!locked);
}

void FruitView::toggleRule() {
    // The toggle takes no touches until the scaling ends, so a second fold cannot start against
    // the first.
    _btnRule->setTouchEnabled(false);
    // imgShow is visible while the list is folded. From the open state this is false, so the list
    // shrinks to 0 and then the title and imgShow appear.
    const bool showing = needChild(*_btnRule, "imgShow").visible();
    _rule->runAction(sequence(scaleTo(RULE_FOLD_TIME, showing ? 1.0F : 0.0F), call([this, showing] {
                                  needChild(*_btnRule, "imgHide").setVisible(showing);
                                  needChild(*_btnRule, "txtBtnTitle").setVisible(!showing);
                                  needChild(*_btnRule, "imgShow").setVisible(!showing);
                                  _btnRule->setTouchEnabled(true);
                              })));
}

void FruitView::setFruit(Cell& cell, int fruit) {
    cell.fruit = fruit;
    // A number without a row is still stored, but the image keeps its former picture.
    if (const FruitConfig* row = _C<FruitConfig>().find(fruit)) cell.image->setImage(framePath(row->icon));
}

void FruitView::releasePushes() {
    // The flag is read and cleared in one go, so a spin's end followed by the window's exit
    // releases the hold once.
    if (!std::exchange(_held, false)) return;
    // After a reset of the controllers the hold went with its session.
    if (App::exists() && app().hasSession() && ctrls().has<RoleCtrl>()) ctrls().get<RoleCtrl>().unfreezeEvents();
}

void FruitView::onExit() {
    ViewBase::onExit();
    releasePushes();
    // With the flag cleared, onRoll drops an answer that arrives after the window has left the
    // screen.
    _rolling = false;
    _auto = false;
}

}  // namespace ondavel
