/*
 * Opens, stacks and closes views on the layers that init builds, so init has to run before
 * anything is shown. Opening looks the name up, builds the view on a miss, then centres it, shows
 * it and hides what a full window covers; closing takes the name out first, then tells the view
 * and uncovers what lay beneath. The maps and layers hold Refs, which turn null when their node
 * dies, so they are tested before use.
 */
#include "app/views/view_mgr.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/app.h"
#include "app/errors/errmsg.h"
#include "app/views/component/alert_view.h"
#include "app/views/component/award_gun_view_name.h"
#include "app/views/component/award_look.h"
#include "app/views/component/award_view_name.h"
#include "app/views/component/awards_view_name.h"
#include "app/views/component/notify_layer.h"
#include "app/views/component/request_overlay.h"
#include "app/views/component/tip.h"
#include "engine/engine.h"

namespace ondavel {
namespace {

// The award popups stand above the windows opened with them.
constexpr int kAwardZOrder = 8;
// The request overlay covers the tips.
constexpr int kRequestViewZOrder = 1;

}  // namespace

ViewMgr::ViewMgr(const ViewTable& table) : _table(table) {}

ViewMgr::~ViewMgr() = default;

// Passing a root switches to it and leaves the children of the former root alone. The guide
// factory survives a new init, while the guide, the counters and the open names do not.
void ViewMgr::init(ViewBase* root) {
    if (root) {
        _scene = root;
    } else if (ViewBase* scene = _scene.get()) {
        scene->removeAllChildren();
    }
    _open.clear();
    _layers.clear();
    _alertCounter = 1;
    _requestCount = 0;
    _guide = nullptr;
    ViewBase* scene = _scene.get();
    require(scene != nullptr, "ViewMgr:init() - no root view");
    // The order has to match the Layer enum, since layer() uses the enum value as an index:
    // Layer::info is 4 and finds "infoLayer".
    for (const char* name : {"sceneLayer", "viewLayer", "alertLayer", "guideLayer", "infoLayer"}) {
        auto& layer = scene->add<Node>();
        layer.setName(name);
        _layers.emplace_back(layer);
    }
    _notifyLayer = &layer(Layer::info).add<NotifyLayer>();
    _requestView = &layer(Layer::info).add(make<RequestOverlay>(), kRequestViewZOrder);
}

Node& ViewMgr::layer(Layer which) const {
    // Before the first init the list is empty and at() throws; the check below catches a layer
    // whose node has died since.
    Node* node = _layers.at(static_cast<size_t>(which)).get();
    require(node != nullptr, "ViewMgr - the layers are gone: init it first");
    return *node;
}

ViewBase& ViewMgr::open(std::string_view name, std::unique_ptr<ViewBase> view) {
    ViewBase& added = layer(Layer::view).add(std::move(view));
    _open[std::string(name)] = &added;
    return added;
}

void ViewMgr::centre(Node& node) const {
    const Size design = Engine::exists() ? engine().designSize() : Size{1024, 576};
    node.setPosition(design.width / 2, design.height / 2);
}

std::vector<ViewBase*> ViewMgr::stackTopDown() const {
    std::vector<ViewBase*> views;
    const auto& children = layer(Layer::view).children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* view = dynamic_cast<ViewBase*>(it->get())) views.push_back(view);
    return views;
}

ViewBase& ViewMgr::reveal(ViewBase& view) {
    centre(view);
    view.setVisible(true);
    if (view.isHideOther()) {
        for (ViewBase* other : stackTopDown()) {
            // Say a full window opens above window B, full window A and hidden Z. B and A are
            // hidden and the walk stops at A, because Z was already covered by A.
            if (other == &view || !other->visible()) continue;
            other->setVisible(false);
            if (other->isHideOther()) break;
        }
    }
    return view;
}

ViewBase& ViewMgr::showByName(std::string_view name) {
    return showBuilt(name, [&] { return _table.createDefault(name); });
}

ViewBase& ViewMgr::showBuilt(std::string_view name, const std::function<std::unique_ptr<ViewBase>()>& build) {
    ViewBase* view = getViewByName(name);
    // A view that is open already is not built again and keeps its place in the stack; reveal only
    // centres and shows it.
    if (!view) view = &open(name, build());
    return reveal(*view);
}

bool ViewMgr::isOpen(std::string_view name) const {
    const ViewBase* view = getViewByName(name);
    return view && view->visible();
}

ViewBase* ViewMgr::getViewByName(std::string_view name) const {
    auto it = _open.find(name);
    return it == _open.end() ? nullptr : it->second.get();
}

void ViewMgr::close(std::string_view name) {
    auto it = _open.find(name);
    if (it == _open.end()) return;
    // Copied out because erasing ends the entry. The Ref may be null if the view died without
    // being closed.
    Ref<ViewBase> view = it->second;
    _open.erase(it);
    if (view) close(*view);
}

void ViewMgr::close(ViewBase& view) {
    // Closing an instance that is closed already does nothing, and a newer instance keeps the name.
    if (view._closed) return;
    // Set before onClose, so a view that closes itself again from there returns at once.
    view._closed = true;
    Ref<ViewBase> ref = &view;
    // The name is freed before onClose runs, so onClose can open a new view under the same name.
    std::erase_if(_open, [&](const auto& entry) { return entry.second.get() == &view; });
    view.onClose();
    // onClose may have destroyed the view, and the Ref shows it.
    if (!ref) return;
    if (view.isHideOther()) {
        // The reverse of reveal: hidden views come back from the top down, up to and including the
        // next full window.
        for (ViewBase* other : stackTopDown()) {
            if (other == &view || other->visible()) continue;
            other->setVisible(true);
            if (other->isHideOther()) break;
        }
    }
    view.removeFromParent();
}

void ViewMgr::closeAll(const std::vector<std::string_view>& exclude) {
    // The names are copied first because close erases from _open, and an onClose may close further
    // views.
    std::vector<std::string> names;
    for (const auto& [name, view] : _open)
        if (std::find(exclude.begin(), exclude.end(), name) == exclude.end()) names.push_back(name);
    for (const auto& name : names) close(name);
}

std::string ViewMgr::getViewNameByChild(const Node* node) const {
    for (const Node* n = node; n; n = n->parent())
        if (dynamic_cast<const ViewBase*>(n)) return n->name();
    return {};
}

void ViewMgr::track(std::string name, ViewBase& view) {
    _open[std::move(name)] = &view;
}

AlertView& ViewMgr::alert(AlertParams params) {
    if (!params.name.empty()) {
        if (auto* open = dynamic_cast<AlertView*>(getViewByName(params.name))) return *open;
    }
    // Named boxes use up a number too: after one named box, the first unnamed one is ALERT_VIEW_2.
    const int number = _alertCounter++;
    if (params.name.empty()) params.name = fmt::format("ALERT_VIEW_{}", number);
    std::string name = params.name;
    auto& box = layer(Layer::alert).add(make<AlertView>(std::move(params)));
    centre(box);
    track(std::move(name), box);
    return box;
}

NotifyLayer& ViewMgr::notifyLayer() const {
    require(static_cast<bool>(_notifyLayer), "ViewMgr - the tip layer is gone: init it first");
    return *_notifyLayer;
}

void ViewMgr::showTip(const TipParams& params, std::optional<Vec2> pos) {
    NotifyLayer& tips = notifyLayer();
    auto tip = make<Tip>(params);
    const Size design = engine().designSize();
    // The point is in world coordinates and has to be converted to the tip layer's own.
    tip->setPosition(tips.toLocal(pos.value_or(Vec2{design.width / 2, design.height / 2})));
    tips.addTip(std::move(tip));
}

void ViewMgr::showErrorMsg(ErrorCode code) {
    showTip({.text = errmsg(code)});
}

void ViewMgr::closeTip(Tip& tip) {
    tip.removeFromParent();
}

ViewBase& ViewMgr::showAwards(ShowAwardsParams params) {
    if (params.gunId)
        return show(AWARD_GUN_VIEW, {.gunId = *params.gunId, .goodsName = params.name, .callback = params.callback});
    // One award with no name and an amount of 3 gets the caption "x3"; if it has a name, the
    // amount is not shown.
    if (params.awards.size() == 1) {
        const AwardItem& award = params.awards.front();
        // An award with neither a name nor an amount has no caption.
        std::string desc = award.name;
        if (desc.empty() && award.amount != 0) desc = fmt::format("x{}", award.amount);
        AwardViewParams single{.icon = awardIcon(award), .desc = std::move(desc), .callback = params.callback};
        if (params.fontSize) single.fontSize = *params.fontSize;
        ViewBase& view = show(AWARD_VIEW, single);
        view.setZOrder(kAwardZOrder);
        return view;
    }
    ViewBase& view = show(AWARDS_VIEW, {.awards = std::move(params.awards), .callback = params.callback});
    view.setZOrder(kAwardZOrder);
    return view;
}

RequestOverlay& ViewMgr::getRequestView() const {
    require(static_cast<bool>(_requestView), "ViewMgr - the request overlay is gone: init it first");
    return *_requestView;
}

void ViewMgr::showRequest() {
    getRequestView().show();
    ++_requestCount;
}

void ViewMgr::hideRequest() {
    // After two showRequest calls the first hideRequest leaves the count at 1 and the overlay up;
    // the second hides it. An extra call stays at 0.
    if (_requestCount > 0) --_requestCount;
    // An overlay already taken down with the stage (a controller that goes after it) has nothing left to hide.
    if (_requestCount == 0 && _requestView) _requestView->hide();
}

void ViewMgr::showGuide(int stepId) {
    if (!_guide) {
        require(static_cast<bool>(_guideFactory), "ViewMgr:showGuide() - no guide overlay is registered");
        // The step counts only when the overlay is made; a later call with another stepId shows
        // the existing one unchanged.
        _guide = &layer(Layer::guide).add(_guideFactory(stepId));
    }
    _guide->setVisible(true);
}

void ViewMgr::removeGuide() {
    if (ViewBase* guide = _guide.get()) guide->removeFromParent();
    // Cleared by hand so that the next showGuide does not find the removed overlay while it still
    // exists.
    _guide = nullptr;
}

void ViewMgr::hideGuide() {
    if (ViewBase* guide = _guide.get()) guide->setVisible(false);
}

}  // namespace ondavel
