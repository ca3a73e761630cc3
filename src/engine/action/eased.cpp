/*
 * Wraps a finite action so that it runs on curved progress. The wrapper takes over the duration
 * and is the one stepped by time; it bends its progress and hands the result to the inner action's
 * update, never to its step. Start and stop are passed on, so the inner action captures its state
 * and ends as if run alone. The public functions differ only in the curve they supply.
 */
#include <functional>

#include "engine/action/actions.h"
#include "engine/core/error.h"

namespace ondavel {
namespace {

// Another finite action, with its progress passed through a curve.
class Eased final : public FiniteAction {
public:
    using Curve = std::function<double(double)>;

    // The base is initialised before the members, so the duration is read while `action` still
    // holds its pointer.
    Eased(FiniteActionPtr action, Curve curve)
        : FiniteAction(action->duration()), _action(std::move(action)), _curve(std::move(curve)) {}

    // The curve may leave [0, 1]: backIn at 0.5 gives about -0.088, which takes the inner action
    // back past its start.
    void update(double t) override { _action->update(_curve(t)); }

protected:
    void onStart() override { _action->start(node()); }
    void onStop() override { _action->stop(); }

private:
    FiniteActionPtr _action;
    Curve _curve;
};

FiniteActionPtr eased(FiniteActionPtr action, Eased::Curve curve) {
    // Has to come before the constructor, which reads the duration through the pointer.
    require(action != nullptr, "easing - action is null");
    return std::make_unique<Eased>(std::move(action), std::move(curve));
}

}  // namespace

FiniteActionPtr easeIn(FiniteActionPtr action, double rate) {
    // At rate 2, half the time gives 0.5 * 0.5 = 0.25 of the way.
    return eased(std::move(action), [rate](double t) { return ease::in(t, rate); });
}
FiniteActionPtr easeOut(FiniteActionPtr action, double rate) {
    return eased(std::move(action), [rate](double t) { return ease::out(t, rate); });
}
FiniteActionPtr easeInOut(FiniteActionPtr action, double rate) {
    return eased(std::move(action), [rate](double t) { return ease::inOut(t, rate); });
}
FiniteActionPtr sineIn(FiniteActionPtr action) {
    // Takes progress alone, so the function itself serves as the curve; those with a rate or
    // period need a lambda to hold it.
    return eased(std::move(action), ease::sineIn);
}
FiniteActionPtr sineOut(FiniteActionPtr action) {
    return eased(std::move(action), ease::sineOut);
}
FiniteActionPtr sineInOut(FiniteActionPtr action) {
    return eased(std::move(action), ease::sineInOut);
}
FiniteActionPtr backIn(FiniteActionPtr action) {
    return eased(std::move(action), ease::backIn);
}
FiniteActionPtr backOut(FiniteActionPtr action) {
    return eased(std::move(action), ease::backOut);
}
FiniteActionPtr backInOut(FiniteActionPtr action) {
    return eased(std::move(action), ease::backInOut);
}
FiniteActionPtr bounceIn(FiniteActionPtr action) {
    return eased(std::move(action), ease::bounceIn);
}
FiniteActionPtr bounceOut(FiniteActionPtr action) {
    return eased(std::move(action), ease::bounceOut);
}
FiniteActionPtr bounceInOut(FiniteActionPtr action) {
    return eased(std::move(action), ease::bounceInOut);
}
FiniteActionPtr elasticOut(FiniteActionPtr action, double period) {
    return eased(std::move(action), [period](double t) { return ease::elasticOut(t, period); });
}

}  // namespace ondavel
