#include <vector>

#include "engine/action/actions.h"
#include "engine/core/error.h"

namespace ondavel {
namespace {

// Parts one after another, each started when reached, so that it starts from where the one before left off.
class Sequence final : public FiniteAction {
public:
    Sequence(std::vector<FiniteActionPtr> parts, double duration) : FiniteAction(duration), _parts(std::move(parts)) {
        double end = 0;
        for (const auto& part : _parts) {
            end += part->duration();
            _ends.push_back(end);
        }
    }

    void update(double t) override {
        if (_parts.empty()) return;
        const double time = t * duration();
        size_t k = _parts.size() - 1;
        for (size_t i = 0; i < _parts.size(); ++i) {
            if (_ends[i] > time) {
                k = i;
                break;
            }
        }
        // Progress that turns back (an easing) stays in the current part rather than reopening a finished one.
        if (_next > k + 1) k = _next - 1;
        while (_next <= k) {
            if (_next > 0 && !finish(*_parts[_next - 1])) return;
            _parts[_next++]->start(node());
        }
        FiniteAction& part = *_parts[k];
        const double begin = k == 0 ? 0 : _ends[k - 1];
        const bool atEnd = part.duration() == 0 || time == _ends[k];
        part.update(atEnd ? 1 : (time - begin) / part.duration());
    }

protected:
    void onStart() override { _next = 0; }
    void onStop() override {
        if (_next > 0) _parts[_next - 1]->stop();
    }

private:
    // Applies the part's end state and stops it. False when that stopped this sequence too.
    bool finish(FiniteAction& part) {
        part.update(1);
        if (!running()) return false;
        part.stop();
        return running();
    }

    std::vector<FiniteActionPtr> _parts;
    std::vector<double> _ends;  // when each part ends, from the start of the sequence
    size_t _next = 0;           // the part to start next; the one before it is current
};

}  // namespace

FiniteActionPtr sequence(std::vector<FiniteActionPtr> parts) {
    double duration = 0;
    for (const auto& part : parts) {
        require(part != nullptr, "sequence() - a part is null");
        duration += part->duration();
    }
    return std::make_unique<Sequence>(std::move(parts), duration);
}

}  // namespace ondavel
