#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/node.h"

namespace ondavel {

class CatchFishModel;

struct CatchAwardDropParams {
    // The room, whose board may be turned.
    const CatchFishModel* model = nullptr;
    // The drop point in board space, and the catcher's seat.
    double x = 0;
    double y = 0;
    int pos = 0;
    // An icon name without ".png", and how many.
    std::string icon;
    int64_t amount = 0;
};

// A prize won from a fish: it shines where the fish was caught, then flies, shrinking and fading, into the catcher's
// seat and removes itself. It takes no touches.
class CatchAwardDrop : public Node {
public:
    static constexpr double FLIGHT_SPEED = 500;

    explicit CatchAwardDrop(const CatchAwardDropParams& params);

    // The text of the amount; none for a single one.
    Node* amountText() const { return _amount; }

protected:
    void onEnter() override;

private:
    CatchAwardDropParams _params;
    Node* _light = nullptr;
    Node* _title = nullptr;
    Node* _amount = nullptr;
    bool _started = false;
};

}  // namespace ondavel
