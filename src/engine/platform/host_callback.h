#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/lifetime.h"

namespace ondavel {

// A function handed to the native host, which calls it later on the game's thread with one value: a text (a record
// comes as its JSON text) or nothing. It belongs to an owner and does nothing once the owner is gone, so the host may
// keep it as long as it likes.
class HostCallback {
public:
    using Fn = std::function<void(const std::optional<std::string>& value)>;

    HostCallback(const Lifetime& owner, Fn fn) : _owner(owner.token()), _fn(std::move(fn)) {}

    void operator()(const std::optional<std::string>& value) const {
        if (_fn && _owner.alive()) _fn(value);
    }
    // False once calling it would do nothing.
    bool alive() const { return _fn && _owner.alive(); }

private:
    LifeToken _owner;
    Fn _fn;
};

}  // namespace ondavel
