#include "app/ctrls/ctrls.h"

#include <algorithm>

#include "app/ctrls/ctrl_base.h"
#include "engine/core/log.h"
#include "engine/engine.h"

namespace ondavel {

Ctrls::Ctrls() = default;

Ctrls::~Ctrls() {
    for (auto& live : _live) live.ctrl->reset();
}

CtrlBase* Ctrls::find(std::type_index type) const {
    for (const auto& live : _live)
        if (live.type == type) return live.ctrl.get();
    return nullptr;
}

CtrlBase& Ctrls::store(std::type_index type, std::string_view key,
                       const std::function<std::unique_ptr<CtrlBase>()>& make) {
    logDebug("path {}_ctrl", key);
    auto ctrl = make();
    require(ctrl != nullptr, std::string(key));
    CtrlBase& ref = *ctrl;
    // The constructor may have made other controllers meanwhile; this one goes after them.
    _live.push_back({type, std::string(key), std::move(ctrl)});
    return ref;
}

void Ctrls::forget(std::type_index type) {
    auto it = std::find_if(_live.begin(), _live.end(), [&](const Live& l) { return l.type == type; });
    if (it == _live.end()) return;
    std::unique_ptr<CtrlBase> dropped = std::move(it->ctrl);
    _live.erase(it);
    if (Engine::exists()) engine().drop(std::move(dropped));
}

void Ctrls::reset() {
    // A reset may make or drop controllers (a feature asking another); take the list as it stands.
    auto live = std::move(_live);
    _live.clear();
    for (auto& entry : live) entry.ctrl->reset();
    for (auto& entry : live)
        if (Engine::exists()) engine().drop(std::move(entry.ctrl));
}

std::vector<std::string> Ctrls::liveKeys() const {
    std::vector<std::string> keys;
    keys.reserve(_live.size());
    for (const auto& live : _live) keys.push_back(live.key);
    return keys;
}

}  // namespace ondavel
