#include "app/models/catch_fish/catch_fish_model.h"

#include "app/app.h"
#include "config/fish_path.h"
#include "proto/catch_fish.pb.h"

namespace ondavel {

CatchFishModel::CatchFishModel() = default;
CatchFishModel::~CatchFishModel() = default;

void CatchFishModel::setRoomInfo(const catch_fish::RoomInfo& roomInfo) {
    _roomInfo = std::make_unique<catch_fish::RoomInfo>(roomInfo);
}

double CatchFishModel::getPathTimeLen(int pathId) const {
    const FishPath* path = _C<FishPath>().find(pathId);
    return path ? path->path.timeLen() : 0;
}

std::shared_ptr<BezierChain> CatchFishModel::getPathObject(int pathId) const {
    auto it = _pathObjects.find(pathId);
    return it == _pathObjects.end() ? nullptr : it->second;
}

void CatchFishModel::setPathObject(int pathId, std::shared_ptr<BezierChain> chain) {
    _pathObjects[pathId] = std::move(chain);
}

}  // namespace ondavel
