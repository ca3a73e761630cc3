/*
 * Splits the `rule` table by type once at creation, then shows one type per tab. A tab touch goes
 * through the strip's callback to `showTab`, which toggles the list and the grid and refills the
 * list from the rows of the current tab. The tab numbers double as the table's type values, so the
 * two must stay in step.
 */
#include "app/views/help/play_guide_view.h"

#include <algorithm>

#include "app/app.h"
#include "app/ctrls/login_ctrl.h"
#include "app/views/component/tab_strip.h"
#include "engine/core/error.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/list_view.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

constexpr const char* TAB_TITLES[] = {"PLAY_GUIDE_SPECIAL_TITLE", "PLAY_GUIDE_SKILL_TITLE", "PLAY_GUIDE_RATE_TITLE"};
constexpr int TAB_COUNT = 3;

void setText(Node* parent, std::string_view name, const std::string& text) {
    if (auto* label = ViewBase::findChild<Text>(parent, name)) label->setText(text);
}

// The table's pictures are drawn at their own sizes; a window shows each within its box, the small ones enlarged
// by at most `zoom`.
float fitInto(const Node& picture, float box, float zoom = 1) {
    // A 200 by 50 picture in a box of 100 gets 0.5. One 40 wide at most would need 2.5 and is held
    // to `zoom`, for instance 1.5. A picture without size keeps 1, which avoids a division by
    // zero.
    const Size size = picture.size();
    const float longest = std::max(size.width, size.height);
    return longest > 0 ? std::min(box / longest, zoom) : 1.0F;
}

std::string imageOf(const Rule& rule) {
    return rule.icon + ".png";
}

}  // namespace

PlayGuideView::PlayGuideView(NoParams /*params*/)
    : PopupView({.size = SIZE, .title = _T(TAB_TITLES[0]), .isBlankClose = true}, UI_FILE) {}

PlayGuideView::~PlayGuideView() = default;

void PlayGuideView::onCreate() {
    PopupView::onCreate();
    _list = &needUIChild<ListView>("listPlay");
    _grid = &needUIChild<ScrollView>("svwRate");
    _cellTemplate = &needUIChild("pnlRateItem");
    // The template itself stays hidden; `buildGrid` makes each clone visible.
    _cellTemplate->setVisible(false);

    // The strip counts from 0 and the view's tabs from 1, hence the + 1 here and the - 1 in
    // `selectTab`.
    _tabs = std::make_unique<TabStrip>([this](size_t index) { showTab(static_cast<int>(index) + 1); });
    for (int tab = 1; tab <= TAB_COUNT; ++tab) {
        auto* item = &needUIChild<Widget>("tabItem" + std::to_string(tab));
        setText(item, "txtTab", _T(TAB_TITLES[tab - 1]));
        _tabs->add(*item);
    }
    _tabs->setCurrent(0);

    // The rows must be sorted before `showTab` and `buildGrid` below, which read these vectors.
    // Table order is kept within each type, and rows of other types are dropped.
    for (const Rule& rule : _C<Rule>().rows()) {
        if (rule.type == Rule::SPECIAL) _special.push_back(rule);
        if (rule.type == Rule::SKILL) _skill.push_back(rule);
        if (rule.type == Rule::RATE) _rate.push_back(rule);
    }
    showTab(1);
    buildGrid();
}

void PlayGuideView::selectTab(int tab) {
    // A number below 1 is ignored; 0 - 1 would otherwise turn into a huge unsigned index.
    if (tab >= 1) _tabs->select(static_cast<size_t>(tab - 1));
}

const std::vector<Rule>& PlayGuideView::rowsOf(int type) const {
    // Any type other than the first two falls through to the fish rows.
    return type == Rule::SPECIAL ? _special : type == Rule::SKILL ? _skill : _rate;
}

void PlayGuideView::showTab(int tab) {
    _tab = tab;
    _list->setVisible(false);
    _grid->setVisible(false);
    // The clamp keeps the title lookup inside the array: tab 0 would take the first title, tab 4
    // the third.
    setTitle(_T(TAB_TITLES[std::clamp(tab, 1, TAB_COUNT) - 1]));
    if (tab == Rule::RATE) {
        _grid->setVisible(true);
        return;
    }
    _list->setVisible(true);
    rebuildList();
}

void PlayGuideView::rebuildList() {
    const FuncStatus& switches = ctrls().get<LoginCtrl>().getModel().getFuncStatus();
    _list->removeAllItems();
    for (const Rule& rule : rowsOf(_tab)) {
        // A switch that is on hides its entry; a row without a switch name is shown whatever the
        // switches say.
        if (!rule.funcName.empty() && switches.isOn(FuncKey{rule.funcName})) continue;
        Node& item = _list->pushBackDefaultItem();
        item.setVisible(true);
        setText(&item, "txtName", rule.name);
        setText(&item, "txtDesc", rule.content);
        if (auto* icon = findChild<ImageView>(&item, "imgIcon")) {
            icon->setImage(imageOf(rule));
            icon->setScale(fitInto(*icon, ICON_BOX));
        }
    }
    _list->jumpToTop();
}

void PlayGuideView::buildGrid() {
    const size_t count = _rate.size();
    // Rounds up, so a part-filled row counts: 11 fish in 5 columns give (11 + 4) / 5 = 3 rows.
    const size_t rows = (count + GRID_COLUMNS - 1) / GRID_COLUMNS;
    for (size_t k = 0; k < count; ++k) {
        const Rule& rule = _rate[k];
        auto cell = cloneTemplate(*_cellTemplate);
        cell->setVisible(true);
        // Heights grow upwards, so the row number is turned round. With 11 fish, k = 7 is in
        // column 2 with one row below it, and its cell stands at (2 × 150 + 20, 1 × 170 + 20) =
        // (320, 190).
        const size_t rowsBelow = rows - 1 - k / GRID_COLUMNS;  // the first row on top
        cell->setPosition(static_cast<float>(k % GRID_COLUMNS) * CELL_STEP.x + CELL_ORIGIN.x,
                          static_cast<float>(rowsBelow) * CELL_STEP.y + CELL_ORIGIN.y);
        setText(cell.get(), "txtName", rule.content);
        auto& fish = cell->add<ImageView>(imageOf(rule));
        fish.setName("imgFish");
        fish.setAnchor({0.5F, 0.5F});
        fish.setPosition(FISH_POS);
        fish.setRotation(static_cast<float>(rule.rotate));
        // The row's scale multiplies the fitted one, so a fish may outgrow the box: a fit of 0.5
        // with a row scale of 2 gives 1.
        fish.setScale(fitInto(fish, FISH_BOX, FISH_ZOOM) * static_cast<float>(rule.scale));
        _grid->inner().addChild(std::move(cell));
    }
    _grid->setInnerSize({GRID_WIDTH, static_cast<float>(rows) * CELL_STEP.y});
    _grid->jumpToTop();
}

}  // namespace ondavel
