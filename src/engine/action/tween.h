#pragma once

#include <functional>

#include "engine/action/finite_action.h"

namespace ondavel {

// A finite action made of one function: at each start it is handed the target, captures what it needs, and returns
// the function that applies progress to it.
class Tween final : public FiniteAction {
public:
    using Apply = std::function<void(double t)>;
    using Begin = std::function<Apply(Node& target)>;

    Tween(double duration, Begin begin);
    void update(double t) override;

protected:
    void onStart() override;

private:
    Begin _begin;
    Apply _apply;
};

}  // namespace ondavel
