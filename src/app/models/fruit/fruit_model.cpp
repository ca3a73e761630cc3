/*
 * Keeps the free-roll count at zero or above and updates it before dispatching, so listeners read
 * the new value.
 */
#include "app/models/fruit/fruit_model.h"

#include <algorithm>

namespace ondavel {

void FruitModel::setInfo(int count) {
    _freeTimes = std::max(count, 0);
    dispatchEvent(EVENT_GET_INFO);
}

void FruitModel::rollSuc(const FruitRoll& roll) {
    if (_freeTimes > 0) --_freeTimes;
    dispatchEvent(EVENT_ROLL, roll);
}

void FruitModel::rollFailed() {
    dispatchEvent(EVENT_ROLL_FAILED);
}

}  // namespace ondavel
