#pragma once

#include <functional>

namespace ondavel {

class Node;

// Shows a wheel's result that the server has decided: the pointer turns whole turns and stops on the centre of the
// won segment. Segments are numbered clockwise from the pointer's rest (rotation 0, straight up).
class PointerWheelSpin {
public:
    struct Params {
        int segments = 8;
        // The won segment, from 1.
        int won = 1;
        int turns = 10;
        // The duration is `timeUnit` × (turns + 1 / won): it does not follow the angle.
        double timeUnit = 0.4;
        // Runs when the pointer stops; never once the pointer is gone.
        std::function<void()> done;
    };

    // Degrees clockwise from rest to the centre of the won segment, after the whole turns.
    static double angle(const Params& params);
    static double duration(const Params& params);
    // Sets the pointer to rest and turns it, eased sine in and out.
    static void run(Node& pointer, Params params);
};

}  // namespace ondavel
