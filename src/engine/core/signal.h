#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/lifetime.h"

namespace ondavel {

using ListenerId = uint64_t;

// A list of listeners called in insertion order. Listeners may connect and disconnect others, or themselves,
// from inside a call: one removed mid-walk is not called, one added mid-walk waits for the next emit. A listener
// whose owner has gone is skipped and dropped. The signal itself may be destroyed by a listener.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { *_alive = false; }

    ListenerId connect(const Lifetime& owner, Handler handler) {
        _slots.push_back({++_lastId, owner.token(), std::move(handler), false});
        return _lastId;
    }
    void disconnect(ListenerId id) {
        for (auto& slot : _slots)
            if (slot.id == id) slot.removed = true;
        compact();
    }
    void disconnectAll() {
        for (auto& slot : _slots) slot.removed = true;
        compact();
    }
    bool empty() const {
        for (const auto& slot : _slots)
            if (!slot.removed && slot.owner.alive()) return false;
        return true;
    }

    void emit(Args... args) {
        auto alive = _alive;
        ++_depth;
        const size_t count = _slots.size();
        for (size_t i = 0; i < count && *alive; ++i) {
            if (_slots[i].removed) continue;
            if (!_slots[i].owner.alive()) {
                _slots[i].removed = true;
                continue;
            }
            Handler handler = _slots[i].handler;  // the slot may move while the handler runs
            guarded("listener", [&] { handler(args...); });
        }
        if (!*alive) return;
        --_depth;
        compact();
    }

private:
    struct Slot {
        ListenerId id;
        LifeToken owner;
        Handler handler;
        bool removed;
    };
    void compact() {
        if (_depth == 0) std::erase_if(_slots, [](const Slot& s) { return s.removed; });
    }

    std::vector<Slot> _slots;
    ListenerId _lastId = 0;
    int _depth = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ondavel
