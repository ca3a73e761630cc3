#pragma once

#include "engine/scene/node.h"

namespace ondavel {

// A plain node that holds a group of fish that swim together; it adds nothing of its own.
class FishGroup : public Node {
public:
    FishGroup() = default;
    ONDAVEL_CLONEABLE(FishGroup)

protected:
    FishGroup(const FishGroup&) = default;
};

}  // namespace ondavel
