#include "app/models/catch_fish/catch_fish_model.h"

#include "proto/catch_fish.pb.h"

namespace ondavel {

CatchFishModel::CatchFishModel() = default;
CatchFishModel::~CatchFishModel() = default;

void CatchFishModel::setRoomInfo(const catch_fish::RoomInfo& roomInfo) {
    _roomInfo = std::make_unique<catch_fish::RoomInfo>(roomInfo);
}

}  // namespace ondavel
