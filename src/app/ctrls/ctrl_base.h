#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/models/model_base.h"
#include "engine/core/lifetime.h"
#include "lib/session/session.h"

namespace ondavel {

// The base of every controller: it owns its feature's model, talks to the server and the web API for it, and listens
// to the server's pushes. `reset` ends every callback and listener it handed out (and its model's listeners), so a
// controller that is reset hears nothing more, even while it is still alive to the end of the frame.
class CtrlBase {
public:
    CtrlBase() = default;
    CtrlBase(const CtrlBase&) = delete;
    CtrlBase& operator=(const CtrlBase&) = delete;
    virtual ~CtrlBase() = default;

    const Lifetime& lifetime() const { return _lifetime; }
    ModelBase* getModel() const { return _model.get(); }
    // Every override calls this first.
    virtual void reset();

protected:
    // Listens to a server push on the current session until `reset`.
    template <class Body, class Fn>
    ListenerId addEvent(Push<Body> push, Fn&& fn) {
        Session& current = session();
        ListenerId id = current.addEventListener(_lifetime, push, Session::PushListener<Body>(std::forward<Fn>(fn)));
        _handles.emplace_back(&current, id);
        return id;
    }
    // Sends a request on the current session; the reply reaches `callback` unless this controller was reset first.
    template <class Req, class Resp, class Fn>
    void request(Request<Req, Resp> message, const std::type_identity_t<Req>& body, Fn&& callback,
                 RequestOptions options = {}) {
        session().request(_lifetime, message, body, Session::ReplyCallback<Resp>(std::forward<Fn>(callback)), options);
    }
    template <class Resp, class Fn>
    void request(Request<NoBody, Resp> message, Fn&& callback, RequestOptions options = {}) {
        request(message, NoBody{}, std::forward<Fn>(callback), options);
    }

    // Takes ownership of the model and returns it.
    template <class M>
    M& setModel(std::unique_ptr<M> model) {
        static_assert(std::is_base_of_v<ModelBase, M>, "a model derives from ModelBase");
        M& ref = *model;
        _model = std::move(model);
        return ref;
    }

private:
    Lifetime _lifetime;
    std::unique_ptr<ModelBase> _model;
    // The push listeners added through addEvent, with the session they were added on.
    std::vector<std::pair<Ref<Session>, ListenerId>> _handles;
};

// A controller whose model has a known type: `getModel()` gives it typed. `Base` is CtrlBase or one of its
// kinds (HttpCtrl, for the controllers that call the web API).
template <class Model, class Base = CtrlBase>
class Ctrl : public Base {
    static_assert(std::is_base_of_v<CtrlBase, Base>, "a controller derives from CtrlBase");

public:
    Model& getModel() const { return static_cast<Model&>(*CtrlBase::getModel()); }

protected:
    Ctrl() { this->setModel(std::make_unique<Model>()); }
};

}  // namespace ondavel
