/*
 * Keeps a model's listeners grouped by upper-cased event name and calls them when the model
 * dispatches. Adding and dispatching both go through `event`, which creates the entry and ties it
 * to one payload type. Removal only marks listeners, and `compact` erases the marked ones once no
 * dispatch is running, so the indexes a running loop relies on stay put.
 */
#include "app/models/model_base.h"

#include <algorithm>
#include <cctype>

#include "engine/core/error.h"

namespace ondavel {
namespace {

std::string upper(std::string_view name) {
    std::string result(name);
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which a plain char may hold.
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace

ModelBase::Event& ModelBase::event(std::string_view name, std::type_index payload) {
    require(!name.empty(), "ModelBase: an event needs a name");
    // Whichever comes first, a listener or a dispatch, fixes the payload type. The check matters
    // because listeners cast the untyped data pointer back to that type.
    auto [it, added] = _events.try_emplace(upper(name));
    if (added) {
        it->second.payload = payload;
    } else {
        require(it->second.payload == payload,
                "ModelBase: the event " + it->first + " is dispatched with two different payload types");
    }
    return it->second;
}

ModelListenerId ModelBase::add(std::string_view name, std::type_index payload, const Lifetime& owner, Erased fn,
                               std::string tag) {
    // The id is raised before use, so handles start at 1 and 0 is never handed out.
    event(name, payload).listeners.push_back({++_lastId, owner.token(), std::move(fn), std::move(tag)});
    return _lastId;
}

void ModelBase::dispatch(std::string_view name, std::type_index payload, const void* data) {
    Event& target = event(name, payload);
    // A listener may drop the model itself: stop at once when it does.
    LifeToken self = _lifetime.token();
    struct Depth {
        int& depth;
        ModelBase& model;
        LifeToken self;
        // Runs on a normal end and on a throw alike. `depth` refers into the model, so the token
        // is tested first. With a dispatch nested in another, the inner one lowers the depth from
        // 2 to 1 and erases nothing; the outer one reaches 0 and compacts.
        ~Depth() {
            if (!self.alive()) return;
            if (--depth == 0) model.compact();
        }
    } guard{++_depth, *this, self};
    // The count is taken once, so a listener added during this dispatch first hears the next one.
    const size_t count = target.listeners.size();
    for (size_t i = 0; i < count; ++i) {
        Listener& listener = target.listeners[i];
        if (listener.removed) continue;
        if (!listener.owner.alive()) {
            listener.removed = true;
            continue;
        }
        Erased fn = listener.fn;  // the vector may grow while it runs
        fn(data);
        if (!self.alive()) return;
    }
}

void ModelBase::compact() {
    if (_depth > 0) return;
    for (auto& [name, event] : _events)
        std::erase_if(event.listeners, [](const Listener& l) { return l.removed || !l.owner.alive(); });
}

void ModelBase::removeEventListener(ModelListenerId id) {
    for (auto& [name, event] : _events)
        for (auto& listener : event.listeners)
            if (listener.id == id) listener.removed = true;
    compact();
}

void ModelBase::removeAllEventListeners() {
    for (auto& [name, event] : _events)
        for (auto& listener : event.listeners) listener.removed = true;
    compact();
}

void ModelBase::removeEventListenersByTag(std::string_view tag) {
    for (auto& [name, event] : _events)
        for (auto& listener : event.listeners)
            if (listener.tag == tag) listener.removed = true;
    compact();
}

void ModelBase::removeEventListenersByEvent(std::string_view name) {
    // Looks the name up without `event`, so asking about an unknown name registers nothing.
    auto it = _events.find(upper(name));
    if (it == _events.end()) return;
    for (auto& listener : it->second.listeners) listener.removed = true;
    compact();
}

bool ModelBase::hasEventListener(std::string_view name) const {
    auto it = _events.find(upper(name));
    if (it == _events.end()) return false;
    // A listener whose owner is gone can stay in the list until the next compaction, so being
    // present is not enough.
    return std::any_of(it->second.listeners.begin(), it->second.listeners.end(),
                       [](const Listener& l) { return !l.removed && l.owner.alive(); });
}

}  // namespace ondavel
