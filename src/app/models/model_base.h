#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/lifetime.h"

namespace ondavel {

using ModelListenerId = uint64_t;

// The name of a model event and the type its listeners receive (void: nothing). Models declare theirs as constants:
//     static constexpr ModelEvent<int64_t> EVENT_UPDATE_GOLD{"EVENT_UPDATE_GOLD"};
template <class Payload = void>
struct ModelEvent {
    std::string_view name;
};

// The base of every model: it keeps a feature's state and tells its listeners, by named events, when it changes.
// Names compare without regard to case. Every listener has an owner and is skipped once the owner is gone; listeners
// may add and remove others, or themselves, while an event is dispatched (one removed is not called afterwards).
// A listener that throws is not caught here: the error goes to whoever dispatched.
class ModelBase {
public:
    ModelBase() = default;
    ModelBase(const ModelBase&) = delete;
    ModelBase& operator=(const ModelBase&) = delete;
    virtual ~ModelBase() = default;

    const Lifetime& lifetime() const { return _lifetime; }

    // Adds a listener of `event`: a function of the payload, or of nothing. Returns a handle unique in this model.
    template <class Payload, class Fn>
    ModelListenerId addEventListener(const ModelEvent<Payload>& event, const Lifetime& owner, Fn&& fn,
                                     std::string tag = {}) {
        return add(event.name, typeid(Payload), owner, wrap<Payload>(std::forward<Fn>(fn)), std::move(tag));
    }

    template <class Payload>
        requires(!std::is_void_v<Payload>)
    void dispatchEvent(const ModelEvent<Payload>& event, const Payload& data) {
        dispatch(event.name, typeid(Payload), &data);
    }
    void dispatchEvent(const ModelEvent<void>& event) { dispatch(event.name, typeid(void), nullptr); }

    // A handle that is not found (removed already, or another model's) is ignored.
    void removeEventListener(ModelListenerId id);
    void removeAllEventListeners();
    void removeEventListenersByTag(std::string_view tag);
    void removeEventListenersByEvent(std::string_view name);
    bool hasEventListener(std::string_view name) const;

private:
    using Erased = std::function<void(const void*)>;
    struct Listener {
        ModelListenerId id;
        LifeToken owner;
        Erased fn;
        std::string tag;
        bool removed = false;
    };
    struct Event {
        std::type_index payload = typeid(void);
        std::vector<Listener> listeners;
    };

    template <class Payload, class Fn>
    static Erased wrap(Fn&& fn) {
        if constexpr (std::is_void_v<Payload>) {
            return [fn = std::forward<Fn>(fn)](const void*) { fn(); };
        } else if constexpr (std::is_invocable_v<Fn&, const Payload&>) {
            return [fn = std::forward<Fn>(fn)](const void* data) { fn(*static_cast<const Payload*>(data)); };
        } else {
            return [fn = std::forward<Fn>(fn)](const void*) { fn(); };
        }
    }

    ModelListenerId add(std::string_view name, std::type_index payload, const Lifetime& owner, Erased fn,
                        std::string tag);
    void dispatch(std::string_view name, std::type_index payload, const void* data);
    Event& event(std::string_view name, std::type_index payload);
    void compact();

    Lifetime _lifetime;
    std::map<std::string, Event, std::less<>> _events;
    ModelListenerId _lastId = 0;
    int _depth = 0;
};

}  // namespace ondavel
