#pragma once

#include <memory>

namespace ondavel {

class LifeToken;

// What an owner (a node, a controller, a view) holds so that the callbacks it hands out die with it: listeners,
// timers, actions and request callbacks keep a LifeToken and are skipped once the Lifetime has ended. A paused
// lifetime (a node off the stage) holds its timers and actions without ending them.
class Lifetime {
public:
    Lifetime() : _state(std::make_shared<State>()) {}
    // A copy is a new owner: it shares nothing with the original.
    Lifetime(const Lifetime&) : Lifetime() {}
    // Assigning keeps this owner's own identity, so there is nothing to copy (and nothing to guard against).
    Lifetime& operator=(const Lifetime&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    ~Lifetime() = default;

    LifeToken token() const;
    void setPaused(bool paused) { _state->paused = paused; }
    bool paused() const { return _state->paused; }
    // Ends everything handed out so far, as if the owner had gone, and starts afresh (a controller's reset).
    void renew() { _state = std::make_shared<State>(); }

private:
    friend class LifeToken;
    struct State {
        bool paused = false;
    };
    std::shared_ptr<State> _state;
};

// A weak view of a Lifetime: tells whether the owner still lives and whether it is paused.
class LifeToken {
public:
    LifeToken() = default;
    bool alive() const { return !_state.expired(); }
    // True when the owner is gone or paused.
    bool held() const {
        auto state = _state.lock();
        return !state || state->paused;
    }
    bool operator==(const LifeToken& o) const {
        return !_state.owner_before(o._state) && !o._state.owner_before(_state);
    }

private:
    friend class Lifetime;
    explicit LifeToken(std::weak_ptr<Lifetime::State> state) : _state(std::move(state)) {}
    std::weak_ptr<Lifetime::State> _state;
};

inline LifeToken Lifetime::token() const {
    return LifeToken(_state);
}

// A weak handle to an object that has a `lifetime()`: empty once the object is gone. Hold this, or an id, wherever
// the object is not yours.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : _object(object), _token(object ? object->lifetime().token() : LifeToken()) {}  // NOLINT
    Ref(T& object) : Ref(&object) {}                                                                // NOLINT
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) : _object(o.get()), _token(o.get() ? o.get()->lifetime().token() : LifeToken()) {}  // NOLINT

    T* get() const { return _token.alive() ? _object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

private:
    T* _object = nullptr;
    LifeToken _token;
};

}  // namespace ondavel
