/*
 * Plays a prize draw over numbered cells by toggling their highlights. `start` picks one of two
 * runs: a timer that moves a single light through `step`, or blink actions on every cell at once.
 * Both pass through `begin`, which ends any earlier run and locks the controls, and both end in
 * `finish`, which unlocks them and reports the won cells. `setCell` should come before a run,
 * because the award popup shows the icons and names it stored.
 */
#include "app/views/component/running_light_board.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "app/app.h"
#include "app/utils/res_path.h"
#include "app/views/view_base.h"
#include "engine/action/actions.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace ondavel {

RunningLightBoard::RunningLightBoard(Params params) : _params(std::move(params)) {
    require(_params.cells != nullptr && _params.cellCount > 0 && _params.laps >= 0,
            "RunningLightBoard: no cells to run over");
    _cells.resize(static_cast<size_t>(_params.cellCount));
    // Cells are numbered from 1 in the layout and in every method's arguments, but stored from 0,
    // so `pnlItem_1` is `_cells[0]`.
    for (int k = 1; k <= _params.cellCount; ++k) {
        Node* item = &ViewBase::needChild(*_params.cells, fmt::format("pnlItem_{}", k));
        Cell& c = _cells[static_cast<size_t>(k - 1)];
        c.highlight = &ViewBase::needChild(*item, "imgSelect");
        c.highlight->setVisible(false);
    }
}

RunningLightBoard::Cell* RunningLightBoard::cell(int k) {
    if (k < 1 || k > _params.cellCount) return nullptr;
    return &_cells[static_cast<size_t>(k - 1)];
}

void RunningLightBoard::light(int k, bool on) {
    if (Cell* c = cell(k)) c->highlight->setVisible(on);
}

bool RunningLightBoard::isLit(int k) const {
    return k >= 1 && k <= _params.cellCount && _cells[static_cast<size_t>(k - 1)].highlight->visible();
}

void RunningLightBoard::setCell(int k, const std::string& icon, const std::string& name, std::optional<float> fontSize,
                                std::optional<Color4> color) {
    Cell* c = cell(k);
    if (!c) return logWarning("a prize board of {} cells has no cell {}", _params.cellCount, k);
    c->icon = icon;
    c->name = name;
    Node* item = c->highlight->parent();
    if (auto* picture = ViewBase::findChild<ImageView>(item, "imgIcon")) {
        picture->setImage(resPath::getIcon(icon + ".png"));
        const Size natural = picture->size();
        // Scaling by the longer side keeps the proportions: a 130 x 65 picture gets 65 / 130 =
        // 0.5, and a smaller one is enlarged. A picture without a size keeps its scale, which
        // avoids a division by zero.
        const float longer = std::max(natural.width, natural.height);
        if (longer > 0) picture->setScale(ICON_SIDE / longer);
    }
    if (auto* caption = ViewBase::findChild<Text>(item, "txtName")) {
        caption->setText(name);
        if (fontSize) caption->setFontSize(*fontSize);
        if (color) caption->setTextColor(*color);
    }
}

// Numbers outside the board are skipped, while a repeated number yields a repeated award, so {3,
// 3, 1} gives three.
std::vector<AwardItem> RunningLightBoard::awardsOf(const std::vector<int>& cells) const {
    std::vector<AwardItem> awards;
    for (int k : cells) {
        if (k < 1 || k > _params.cellCount) continue;
        const Cell& c = _cells[static_cast<size_t>(k - 1)];
        awards.push_back({.icon = c.icon, .name = c.name});
    }
    return awards;
}

// An empty draw also takes the blink: no cell stays lit, and the finish still runs, without a
// popup.
void RunningLightBoard::start(const std::vector<int>& won, std::function<void()> then) {
    if (won.size() == 1) return rollOne(won.front(), std::move(then));
    rollTen(won, std::move(then));
}

void RunningLightBoard::begin() {
    stop();
    _running = true;
    _wasEnabled.clear();
    for (Widget* control : _params.locked) {
        _wasEnabled.push_back(control->enabled());
        control->setEnabled(false);
    }
    for (int k = 1; k <= _params.cellCount; ++k) light(k, false);
}

void RunningLightBoard::rollOne(int stayIndex, std::function<void()> then) {
    // Checked before `begin`, so a bad number locks nothing and leaves a run in progress alone;
    // `then` is dropped uncalled.
    if (!cell(stayIndex)) {
        logWarning("a prize board of {} cells was told to stop on cell {}", _params.cellCount, stayIndex);
        return;
    }
    begin();
    _then = std::move(then);
    _stay = stayIndex;
    _total = _params.baseTime + static_cast<double>(stayIndex) / _params.cellCount;
    // With 10 cells, 4 laps, a base time of 6 and a stop on cell 3, the run takes 6.3 seconds and
    // 43 steps.
    _steps = _params.cellCount * _params.laps + stayIndex;
    _elapsed = 0;
    _lit = 1;
    _timer = schedule([this](double dt) { step(dt); }, 0);
}

void RunningLightBoard::step(double dt) {
    _elapsed = std::min(_total, _elapsed + dt);
    light(_lit, false);
    if (_elapsed >= _total) {
        // However long the last frame, the light rests on the won cell.
        cancel(std::exchange(_timer, 0));
        _lit = _stay;
        light(_lit, true);
        // `_then` is moved out first, because a callback that starts another run reaches `stop`,
        // which clears the member.
        return finish({_stay}, std::exchange(_then, nullptr));
    }
    const double u = _elapsed / _total;
    // Two parabolas that meet at one half: the light speeds up until the middle of the run and
    // slows down after it. With 43 steps, u = 0.25 gives 0.125, position 5 and cell 6; u = 0.5
    // gives position 21 and cell 2.
    const double eased = u < 0.5 ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u);
    // The last position, `_steps - 1`, is already the won cell: 42 % 10 + 1 = 3 in a run of 43
    // steps.
    const int position = std::clamp(static_cast<int>(std::floor(eased * _steps)), 0, _steps - 1);
    _lit = position % _params.cellCount + 1;
    light(_lit, true);
}

void RunningLightBoard::rollTen(const std::vector<int>& indexes, std::function<void()> then) {
    begin();
    // The captures of a lambda that is not mutable are const in its body; behind the shared
    // pointer the callback can still be moved out.
    auto shared = std::make_shared<std::function<void()>>(std::move(then));
    for (int k = 1; k <= _params.cellCount; ++k) {
        std::vector<FiniteActionPtr> steps;
        for (int i = 0; i < BLINKS; ++i) {
            steps.push_back(show());
            steps.push_back(delay(BLINK_ON));
            steps.push_back(hide());
            steps.push_back(delay(BLINK_OFF));
        }
        const bool won = std::find(indexes.begin(), indexes.end(), k) != indexes.end();
        if (won && _params.keepWinnersLit) steps.push_back(show());
        // All sequences blink for the same 1.8 seconds, so one cell reports the finish for the
        // whole board, and it is reported once.
        if (k == _params.cellCount)
            steps.push_back(call([this, indexes, shared] { finish(indexes, std::move(*shared)); }));
        cell(k)->highlight->runAction(sequence(std::move(steps)));
    }
}

// The run counts as over and the controls are given back before any callback, so `finished` and
// `then` see an idle board. `then` comes last, after the popup was asked for.
void RunningLightBoard::finish(std::vector<int> won, std::function<void()> then) {
    _running = false;
    for (size_t i = 0; i < _params.locked.size() && i < _wasEnabled.size(); ++i)
        _params.locked[i]->setEnabled(_wasEnabled[i]);
    if (_params.finished) _params.finished(won);
    if (_params.showAwards) {
        std::vector<AwardItem> awards = awardsOf(won);
        if (!awards.empty()) viewMgr().showAwards({.awards = std::move(awards)});
    }
    if (then) then();
}

// Ends a run without reporting it: the pending callback is dropped, and stopping the actions also
// removes the blink's finish call.
void RunningLightBoard::stop() {
    if (_timer != 0) cancel(std::exchange(_timer, 0));
    for (Cell& c : _cells) c.highlight->stopAllActions();
    _then = nullptr;
    _running = false;
}

void RunningLightBoard::onExit() {
    stop();
    Node::onExit();
}

}  // namespace ondavel
