/*
 * Holds the last box state and updates it before each event, so listeners read the new counts.
 */
#include "app/models/box/box_model.h"

namespace ondavel {

void BoxModel::setInfo(BoxInfo info) {
    _info = std::move(info);
    dispatchEvent(EVENT_GET_INFO);
}

void BoxModel::openSuc(int cards, int id) {
    // Ids start at 1: box 3 is data[2].
    if (_info && id >= 1 && static_cast<size_t>(id) <= _info->data.size()) --_info->data[static_cast<size_t>(id) - 1];
    dispatchEvent(EVENT_OPEN, cards);
}

}  // namespace ondavel
