#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/error.h"

namespace ondavel {

class CtrlBase;

// The controller registry: one live controller per feature, made at its first use and dropped by `reset`.
// A controller class names its key (`static constexpr std::string_view KEY = "role";`) and is reached as
// `ctrls().get<RoleCtrl>()`. A dropped controller stays alive until the end of the frame, so the handler that dropped
// it may finish; its callbacks are not called again.
class Ctrls {
public:
    Ctrls();
    ~Ctrls();
    Ctrls(const Ctrls&) = delete;
    Ctrls& operator=(const Ctrls&) = delete;

    // The live controller of `C`, made now when there is none.
    template <class C>
    C& get() {
        if (CtrlBase* live = find(typeid(C))) return static_cast<C&>(*live);
        return static_cast<C&>(store(typeid(C), C::KEY, makeOf<C>()));
    }
    template <class C>
    bool has() const {
        return find(typeid(C)) != nullptr;
    }
    // Forgets the controller of `C` without resetting it; the next `get` makes a new one.
    template <class C>
    void clear() {
        forget(typeid(C));
    }
    // Makes `C` through `make` instead of its default constructor (a platform's own variant, a test's fake).
    template <class C>
    void setFactory(std::function<std::unique_ptr<C>()> make) {
        _factories[typeid(C)] = [make = std::move(make)]() -> std::unique_ptr<CtrlBase> { return make(); };
    }
    // Resets and forgets every live controller; nothing new is made.
    void reset();
    // The keys of the live controllers, in the order they were made.
    std::vector<std::string> liveKeys() const;

private:
    template <class C>
    std::function<std::unique_ptr<CtrlBase>()> makeOf() const {
        auto it = _factories.find(typeid(C));
        if (it != _factories.end()) return it->second;
        return []() -> std::unique_ptr<CtrlBase> { return std::make_unique<C>(); };
    }
    CtrlBase* find(std::type_index type) const;
    CtrlBase& store(std::type_index type, std::string_view key, const std::function<std::unique_ptr<CtrlBase>()>& make);
    void forget(std::type_index type);

    struct Live {
        std::type_index type;
        std::string key;
        std::unique_ptr<CtrlBase> ctrl;
    };
    std::vector<Live> _live;
    std::map<std::type_index, std::function<std::unique_ptr<CtrlBase>()>> _factories;
};

}  // namespace ondavel
