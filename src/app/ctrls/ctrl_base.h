#pragma once

#include <memory>
#include <type_traits>

#include "app/models/model_base.h"
#include "engine/core/lifetime.h"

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
};

// A controller whose model has a known type: `getModel()` gives it typed.
template <class Model>
class Ctrl : public CtrlBase {
public:
    Model& getModel() const { return static_cast<Model&>(*CtrlBase::getModel()); }

protected:
    Ctrl() { setModel(std::make_unique<Model>()); }
};

}  // namespace ondavel
