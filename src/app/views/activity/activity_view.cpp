/*
 * Runs the activity centre's two levels of tabs. onCreate sorts the config rows by type, then
 * builds the type tabs and the activity tabs; choosing a type rebuilds the second list through
 * buildTabs, and choosing an activity goes through showPage, which makes or reshows its page.
 * _tabRows, _tabs and the list's items share one order, so a position means the same activity in
 * each. Red points arrive as model events and are matched to tabs by type or id.
 */
#include "app/views/activity/activity_view.h"

#include <algorithm>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/views/activity/activity_pages.h"
#include "app/views/component/tab_strip.h"
#include "app/views/view_mgr.h"
#include "engine/core/error.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace ondavel {
namespace {

std::string typeTitle(int type) {
    return _T(type == ActivityConst::TypeTab::WELFARE ? "ACTIVITY_TYPE_WELFARE" : "ACTIVITY_TYPE_ACT");
}

void setText(Node* parent, std::string_view name, const std::string& text) {
    if (auto* label = ViewBase::findChild<Text>(parent, name)) label->setText(text);
}

void showRedPoint(Widget* tab, bool on) {
    if (Node* dot = ViewBase::seekChild(tab, ActivityView::RED_POINT)) dot->setVisible(on);
}

}  // namespace

// _type reads _params after the argument has been moved into it, which works because _params is
// declared first in the class.
ActivityView::ActivityView(ActivityViewParams params)
    : ViewBase(UI_FILE), _params(std::move(params)), _type(_params.type) {}

// Defined here, where TabStrip is a complete type, because the unique_ptr members must be able to
// delete it.
ActivityView::~ActivityView() = default;

ActivityModel& ActivityView::model() const {
    return ctrls().get<ActivityCtrl>().getModel();
}

void ActivityView::onCreate() {
    _listTypes = getUIChild<ListView>("listTypes");
    _listTab = getUIChild<ListView>("listTab");
    _content = getUIChild("pnlContent");
    require(_listTypes && _listTab && _content && getUIChild<Widget>("btnClose"),
            "ActivityView: the layout lacks a widget of the activity centre");
    updateLayoutSize();
    enableMask(true);
    getUIChild<Widget>("btnClose")->onClick([this] { close(); });

    // Rows without a positive tab are not listed. The inner map orders the rest by id and keeps
    // the first of two rows with the same id.
    for (const ActivityConfig& row : _C<ActivityConfig>().rows())
        if (row.tab > 0) _rows[row.tab].emplace(row.id, row);

    ActivityModel& activities = model();
    setModel(&activities);
    addModelEvent(ActivityModel::EVENT_UPDATE_RED_POINT, [this](const ActivityRedPoint& point) { onRedPoint(point); });
    buildTypeTabs();
    buildTabs();
}

std::optional<size_t> ActivityView::currentTab() const {
    return _tabs->current();
}

void ActivityView::selectTab(size_t position) {
    _tabs->select(position);
}

void ActivityView::buildTypeTabs() {
    // Only the welfare type has activities and a tab of its own.
    _types = {ActivityConst::TypeTab::WELFARE};
    _typeTabs = std::make_unique<TabStrip>([this](size_t index) { chooseType(_types[index]); });
    for (size_t i = 0; i < _types.size(); ++i) {
        Node& item = _listTypes->pushBackDefaultItem();
        item.setVisible(true);
        setText(&item, "txtChk", typeTitle(_types[i]));
        auto& tab = dynamic_cast<Widget&>(item);
        showRedPoint(&tab, false);
        _typeTabs->add(tab);
        if (_types[i] == _type) _typeTabs->setCurrent(i);
    }
}

void ActivityView::chooseType(int type) {
    // Choosing the current type again must not rebuild the list, as that would put the chosen
    // activity tab back to its opening state.
    if (type == _type) return;
    _type = type;
    buildTabs();
}

void ActivityView::buildTabs() {
    _listTab->removeAllItems();
    hidePages();
    _tabRows.clear();
    if (auto it = _rows.find(_type); it != _rows.end())
        for (const auto& [id, row] : it->second) _tabRows.push_back(row);
    // The rows arrive in id order and the sort is stable, so equal ranks stay by id: ids 3, 5, 7
    // with ranks 2, 1, 2 become 5, 3, 7.
    std::stable_sort(_tabRows.begin(), _tabRows.end(),
                     [](const ActivityConfig& a, const ActivityConfig& b) { return a.rank < b.rank; });

    _tabs = std::make_unique<TabStrip>([this](size_t) { showPage(); });
    for (const ActivityConfig& row : _tabRows) {
        Node& item = _listTab->pushBackDefaultItem();
        item.setVisible(true);
        setText(&item, "txtTab", row.title);
        auto& tab = dynamic_cast<Widget&>(item);
        showRedPoint(&tab, false);
        _tabs->add(tab);
    }
    // An id that no tab carries chooses none, so that a touch on any tab, the first too, opens its page.
    std::optional<size_t> chosen;
    if (_params.activityId) {
        auto found = std::find_if(_tabRows.begin(), _tabRows.end(),
                                  [&](const ActivityConfig& row) { return row.id == *_params.activityId; });
        if (found != _tabRows.end()) chosen = static_cast<size_t>(found - _tabRows.begin());
    } else if (!_tabRows.empty()) {
        chosen = 0;
    }
    if (chosen) {
        _tabs->setCurrent(*chosen);
        showPage();
    }

    // onRedPoint finds a dot through _tabRows and _tabs, so these checks wait until both describe
    // the new list.
    ActivityModel& activities = model();
    activities.checkTaskRedPoint();
    activities.checkSignDiskRedPoint();
    activities.checkBindRedPoint();
    activities.checkSignRedPoint();
}

void ActivityView::hidePages() {
    for (auto& [key, page] : _pages)
        if (page) page->setVisible(false);
}

void ActivityView::showPage() {
    hidePages();
    const std::optional<size_t> position = _tabs->current();
    if (!position || *position >= _tabRows.size()) return;
    // The rows and their sorting do not change after onCreate, so a position names the same
    // activity whenever its type is listed again.
    const auto key = std::make_pair(_type, *position);
    if (auto it = _pages.find(key); it != _pages.end()) {
        if (it->second) it->second->setVisible(true);
        return;
    }
    std::unique_ptr<Node> page = ActivityPages::make(_tabRows[*position]);
    Node* placed = nullptr;
    if (page) {
        const Size size = page->size();
        // Puts the page's lower-left corner at the content's origin whatever its anchor: a page of
        // 800 × 500 with anchor (0.5, 0.5) goes to (400, 250).
        page->setPosition(page->anchor().x * size.width, page->anchor().y * size.height);
        placed = &_content->add(std::move(page));
    }
    _pages.emplace(key, placed);
}

void ActivityView::onRedPoint(const ActivityRedPoint& point) {
    // A point that carries a type concerns a type tab, and its activity id is then ignored. A type
    // or id with no tab in the list changes nothing.
    if (point.type) {
        for (size_t i = 0; i < _types.size(); ++i)
            if (_types[i] == *point.type) showRedPoint(_typeTabs->item(i), point.status);
        return;
    }
    if (!point.activityId) return;
    for (size_t i = 0; i < _tabRows.size(); ++i)
        if (_tabRows[i].id == *point.activityId) return showRedPoint(_tabs->item(i), point.status);
}

void ActivityView::close() {
    // The handler is taken out first, since closing may destroy this window and _params with it.
    // Emptying the member also keeps a second call from running it again.
    auto handler = std::exchange(_params.closeHandler, nullptr);
    viewMgr().close(ACTIVITY_VIEW);
    if (handler) handler();
}

}  // namespace ondavel
