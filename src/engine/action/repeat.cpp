#include <algorithm>
#include <cmath>

#include "engine/action/actions.h"
#include "engine/core/error.h"

namespace ondavel {
namespace {

// One action over and over, restarted for each pass; passes that a long frame skips are still run through.
class Repeat final : public FiniteAction {
public:
    Repeat(int times, FiniteActionPtr action)
        : FiniteAction(times * action->duration()), _times(times), _action(std::move(action)) {}

    void update(double t) override {
        if (_times == 0) return;
        const double length = _action->duration();
        const double time = t * duration();
        int pass = _times - 1;
        double local = 1;
        if (length > 0 && t < 1) {
            pass = static_cast<int>(std::clamp(std::floor(time / length), 0.0, static_cast<double>(_times - 1)));
        }
        // Progress that turns back (an easing) stays in the current pass.
        pass = std::max(pass, _pass);
        if (length > 0 && t != 1) local = (time - pass * length) / length;
        while (_pass < pass) {
            if (_pass >= 0) {
                _action->update(1);
                if (!running()) return;
                _action->stop();
                if (!running()) return;
            }
            ++_pass;
            _action->start(node());
        }
        _action->update(local);
    }

protected:
    void onStart() override { _pass = -1; }
    void onStop() override { _action->stop(); }

private:
    int _times;
    FiniteActionPtr _action;
    int _pass = -1;  // the pass under way; -1 before the first
};

}  // namespace

FiniteActionPtr repeat(int times, FiniteActionPtr action) {
    require(action != nullptr, "repeat() - action is null");
    require(times >= 0, "repeat() - negative count");
    return std::make_unique<Repeat>(times, std::move(action));
}

}  // namespace ondavel
