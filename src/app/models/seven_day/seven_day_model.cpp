#include "app/models/seven_day/seven_day_model.h"

#include "proto/seven_day.pb.h"

namespace ondavel {

SevenDayModel::SevenDayModel() = default;
SevenDayModel::~SevenDayModel() = default;

void SevenDayModel::setInfo(const seven_day::SevenDayInfo& info) {
    _info = std::make_unique<seven_day::SevenDayInfo>(info);
    dispatchEvent(EVENT_GET_INFO);
    checkRedPoint();
}

int32_t SevenDayModel::getLeftSec() const {
    return _info ? _info->left_sec() : 0;
}

int SevenDayModel::getCurDay() const {
    return _info ? _info->list_size() : 0;
}

const seven_day::SevenDayRecord* SevenDayModel::getDayInfo(int day) const {
    if (!_info || day < 1 || day > _info->list_size()) return nullptr;
    return &_info->list(day - 1);
}

}  // namespace ondavel
