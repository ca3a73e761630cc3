/*
 * Runs the menu's opening and closing over three rows of icons. updateIcons lays out the visible
 * icons and notes which rows have any; showMenu relies on those notes, so a change of visibility
 * needs updateIcons before the next opening. The _moving flag locks showMenu and hideMenu until
 * the last shown row has faded in and onRowFaded releases it.
 */
#include "app/views/catch_fish/menu_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/guide_ctrl.h"
#include "app/views/catch_fish/catch_fish_icon.h"
#include "app/views/catch_fish/main_icon.h"
#include "engine/action/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"

namespace ondavel {
namespace {

std::vector<MainIcon*> visibleById(const std::vector<MainIcon*>& icons) {
    std::vector<MainIcon*> shown;
    std::copy_if(icons.begin(), icons.end(), std::back_inserter(shown), [](MainIcon* icon) { return icon->visible(); });
    std::sort(shown.begin(), shown.end(), [](MainIcon* a, MainIcon* b) { return a->conf().id < b->conf().id; });
    return shown;
}

}  // namespace

MenuView::MenuView(Rows rows, CatchFishIcon& bar) : ViewBase(LAYOUT), _bar(bar) {
    setName("MenuView");
    auto* menu = getUIChild<Panel>("pnlMenu");
    require(menu != nullptr, "menu_view: no pnlMenu");
    menu->setTouchEnabled(true);
    menu->onClick([this] { hideMenu(); });
    for (int i = 0; i < ROWS; ++i) {
        _rows[i] = getUIChild<Panel>(fmt::format("pnlIcons{}", i + 1));
        require(_rows[i] != nullptr, fmt::format("menu_view: no pnlIcons{}", i + 1));
        _rows[i]->setVisible(false);
        _rows[i]->setPosition(ROW_HIDDEN_X, _rows[i]->position().y);
        _rows[i]->setCascadeOpacity(true);
        // The row panel takes ownership; _icons keeps plain pointers that live as long as the row.
        for (auto& icon : rows[i]) _icons[i].push_back(&_rows[i]->add(std::move(icon)));
    }
    setVisible(false);
}

MenuView::~MenuView() = default;

void MenuView::onCreate() {
    addModelEvent(ctrls().get<CatchFishCtrl>().getModel(), CatchFishModel::EVENT_HIDE_MENU, [this] { hideMenu(); });
}

void MenuView::updateIcons() {
    // The first row's height serves all three.
    const float rowHeight = _rows[0]->size().height;
    for (int i = 0; i < ROWS; ++i) {
        std::vector<MainIcon*> shown = visibleById(_icons[i]);
        _rowShown[i] = !shown.empty();
        for (size_t k = 0; k < shown.size(); ++k) {
            MainIcon& icon = *shown[k];
            // The third visible icon, k = 2, stands at x = 150 + 105 * 2 = 360; in a row 90 high,
            // an icon 70 high gets y = 10.
            icon.menuPos = {ICON_START_X + ICON_SPACING * static_cast<float>(k), (rowHeight - icon.size().height) / 2};
            icon.setPosition(icon.menuPos);
        }
    }
}

bool MenuView::checkRedPoint() const {
    for (const auto& row : _icons)
        for (MainIcon* icon : row)
            if (icon->visible() && icon->isRedPointShown()) return true;
    return false;
}

void MenuView::showMenu() {
    if (_moving) return;
    _moving = true;
    _shown = true;
    setVisible(true);
    int last = -1;
    for (int i = 0; i < ROWS; ++i)
        if (_rowShown[i]) last = i;
    // With no row to slide in, no callback would ever clear _moving, so it is cleared here. The
    // menu still counts as shown.
    if (last < 0) {
        _moving = false;
        return;
    }
    int rank = 0;
    for (int i = 0; i < ROWS; ++i) {
        if (!_rowShown[i]) continue;
        Panel& row = *_rows[i];
        // Only shown rows count: if the first and third are shown, they wait 0.1 s and 0.2 s.
        const double wait = ROW_DELAY * ++rank;
        row.stopAllActions();
        row.setVisible(false);
        row.setOpacity(0);
        row.runAction(sequence(delay(wait), easeIn(moveTo(ROW_SLIDE, {ROW_OPEN_X, row.position().y})), call([&row] {
                                   row.setVisible(true);
                                   row.setOpacity(255);
                               })));
        // Runs beside the slide. The row appears when its slide ends, 0.1 s after the wait, and
        // this callback follows 0.2 s later.
        row.runAction(sequence(delay(wait), fadeIn(ROW_FADE), call([this, i, last] { onRowFaded(i, i == last); })));
    }
}

void MenuView::onRowFaded(int row, bool last) {
    // Icon places are relative to their row, so the bubble's place adds both: 170 + 150 = 320 for
    // the first icon.
    const Vec2 rowPos = _rows[row]->position();
    for (MainIcon* icon : _icons[row])
        if (icon->visible()) _bar.offerTip(*icon, rowPos + icon->menuPos);
    if (!last) return;
    _moving = false;
    ctrls().get<GuideCtrl>().doNextLimit(_bar.menuButton().name());
}

void MenuView::hideMenu() {
    if (_moving) return;
    setVisible(false);
    for (const auto& row : _icons)
        for (MainIcon* icon : row)
            if (Node* bubble = icon->tip.get()) bubble->setVisible(false);
    for (Panel* row : _rows) {
        row->stopAllActions();
        row->setVisible(false);
        // Back to the hidden place, since showMenu slides a row from wherever it stands.
        row->setPosition(ROW_HIDDEN_X, row->position().y);
    }
    _shown = false;
}

}  // namespace ondavel
