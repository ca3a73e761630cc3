#include "app/views/view_mgr.h"

#include <algorithm>

#include "engine/engine.h"

namespace ondavel {

ViewMgr::ViewMgr(const ViewTable& table) : _table(table) {}

ViewMgr::~ViewMgr() = default;

void ViewMgr::init(ViewBase* root) {
    if (root) {
        _scene = root;
    } else if (ViewBase* scene = _scene.get()) {
        scene->removeAllChildren();
    }
    _open.clear();
    _layers.clear();
    _requestCount = 0;
    ViewBase* scene = _scene.get();
    require(scene != nullptr, "ViewMgr:init() - no root view");
    for (const char* name : {"sceneLayer", "viewLayer", "alertLayer", "guideLayer", "infoLayer"}) {
        auto& layer = scene->add<Node>();
        layer.setName(name);
        _layers.emplace_back(layer);
    }
}

Node& ViewMgr::layer(Layer which) const {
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
    Ref<ViewBase> view = it->second;
    _open.erase(it);
    if (view) close(*view);
}

void ViewMgr::close(ViewBase& view) {
    // Closing an instance that is closed already does nothing, and a newer instance keeps the name.
    if (view._closed) return;
    view._closed = true;
    Ref<ViewBase> ref = &view;
    std::erase_if(_open, [&](const auto& entry) { return entry.second.get() == &view; });
    view.onClose();
    if (!ref) return;
    if (view.isHideOther()) {
        for (ViewBase* other : stackTopDown()) {
            if (other == &view || other->visible()) continue;
            other->setVisible(true);
            if (other->isHideOther()) break;
        }
    }
    view.removeFromParent();
}

void ViewMgr::closeAll(const std::vector<std::string_view>& exclude) {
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

void ViewMgr::showRequest() {
    ++_requestCount;
}

void ViewMgr::hideRequest() {
    if (_requestCount > 0) --_requestCount;
}

}  // namespace ondavel
