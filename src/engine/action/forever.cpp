#include "engine/action/actions.h"
#include "engine/core/error.h"

namespace ondavel {
namespace {

// A finite action restarted whenever it ends, with the time left over from each pass carried into the next.
class Forever final : public Action {
public:
    explicit Forever(FiniteActionPtr action) : _action(std::move(action)) {}

    void start(Node& target) override {
        Action::start(target);
        _running = true;
        _action->start(target);
    }

    void step(double dt) override {
        _action->step(dt);
        while (_running && _action->done()) {
            const double carry = _action->overshoot();
            _action->stop();
            if (!_running) return;
            _action->start(*target());
            // A pass that takes no time would never use up the frame: one such pass per step.
            if (_action->duration() == 0) return;
            _action->step(carry);
        }
    }

    bool done() const override { return false; }

    void stop() override {
        _running = false;
        _action->stop();
    }

private:
    FiniteActionPtr _action;
    bool _running = false;
};

}  // namespace

ActionPtr forever(FiniteActionPtr action) {
    require(action != nullptr, "forever() - action is null");
    return std::make_unique<Forever>(std::move(action));
}

}  // namespace ondavel
