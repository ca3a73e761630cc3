#include <cmath>
#include <memory>

#include "engine/action/actions.h"
#include "engine/scene/node.h"

namespace ondavel {
namespace {

// Each of `times` blinks hides the node for the first half of its slice and shows it for the second.
class Blink final : public FiniteAction {
public:
    Blink(double duration, int times) : FiniteAction(duration), _times(times) {}

    void update(double t) override {
        if (_times <= 0) return;
        if (t >= 1) {
            node().setVisible(_wasVisible);
            return;
        }
        const double slice = 1.0 / _times;
        node().setVisible(std::fmod(t, slice) > slice / 2);
    }

protected:
    void onStart() override { _wasVisible = node().visible(); }
    void onStop() override { node().setVisible(_wasVisible); }

private:
    int _times;
    bool _wasVisible = true;
};

}  // namespace

FiniteActionPtr blink(double duration, int times) {
    return std::make_unique<Blink>(duration, times);
}

}  // namespace ondavel
