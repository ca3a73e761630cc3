#pragma once

#include <vector>

namespace ondavel {

class FishObject;

// What the special fish ask of the fishing scene when they die: the born fish their link effects run to, in board
// space. The scene takes a dying fish out of its list before it calls `playDie`, so none of these holds it.
class FishBoard {
public:
    virtual ~FishBoard() = default;

    // The born fish of one type.
    virtual std::vector<FishObject*> getSameFishes(int type) const = 0;
    // The born fish whose board distance from `fish` is at most `radius`.
    virtual std::vector<FishObject*> getRangeFishes(const FishObject& fish, double radius) const = 0;
    // The born fish inside the board, its edges included.
    virtual std::vector<FishObject*> getViewPortFishes() const = 0;
};

}  // namespace ondavel
