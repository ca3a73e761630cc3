/*
 * Runs several finite actions on one node as a single one that lasts as long as the longest. The
 * parts are driven by progress, not stepped: update turns its own progress back into time, and
 * that time into each part's progress. `_ended` keeps a shorter part from being updated again
 * after its end, until the next start clears it.
 */
#include <algorithm>
#include <vector>

#include "engine/action/actions.h"
#include "engine/core/error.h"

namespace ondavel {
namespace {

// Parts side by side on one target, all started together; each shorter part ends on its own time.
class Parallel final : public FiniteAction {
public:
    Parallel(std::vector<FiniteActionPtr> parts, double duration)
        : FiniteAction(duration), _parts(std::move(parts)), _ended(_parts.size(), false) {}

    void update(double t) override {
        const double time = t * duration();
        for (size_t i = 0; i < _parts.size(); ++i) {
            if (_ended[i]) continue;
            FiniteAction& part = *_parts[i];
            // With parts of 1 and 4 seconds, t = 0.5 means 2 seconds: the first ends, the second
            // gets 0.5. A part as long as the whole is left to onStop to stop.
            if (part.duration() < duration() && time >= part.duration()) {
                _ended[i] = true;
                part.update(1);
                // The update may have run a callback that stopped the whole, and then onStop has
                // already stopped this part.
                if (!running()) return;
                part.stop();
            } else {
                part.update(part.duration() > 0 ? time / part.duration() : 1);
            }
            if (!running()) return;
        }
    }

protected:
    void onStart() override {
        std::fill(_ended.begin(), _ended.end(), false);
        for (auto& part : _parts) part->start(node());
    }
    void onStop() override {
        // Parts that ended earlier are stopped already and ignore this call.
        for (auto& part : _parts) part->stop();
    }

private:
    std::vector<FiniteActionPtr> _parts;
    std::vector<bool> _ended;
};

}  // namespace

FiniteActionPtr parallel(std::vector<FiniteActionPtr> parts) {
    double duration = 0;
    for (const auto& part : parts) {
        require(part != nullptr, "parallel() - a part is null");
        duration = std::max(duration, part->duration());
    }
    return std::make_unique<Parallel>(std::move(parts), duration);
}

}  // namespace ondavel
