#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "app/models/model_base.h"
#include "lib/curves/bezier_chain.h"

namespace catch_fish {
class RoomInfo;
}  // namespace catch_fish

namespace ondavel {

// The state of the room the player sits in. One model per room: a room change makes a new one.
class CatchFishModel : public ModelBase {
public:
    CatchFishModel();
    ~CatchFishModel() override;

    void setRoomInfo(const catch_fish::RoomInfo& roomInfo);
    // The room as the server last described it; null before the first.
    const catch_fish::RoomInfo* getRoomInfo() const { return _roomInfo.get(); }
    // The private room the player is in; none in a public room.
    void setVipRoomId(std::optional<int32_t> roomId) { _vipRoomId = roomId; }
    std::optional<int32_t> getVipRoomId() const { return _vipRoomId; }
    // A cannon change is on its way to the server.
    void setSwitching(bool switching) { _switching = switching; }
    bool isSwitching() const { return _switching; }

    // The duration of a path in seconds: the sum of its segment times; 0 for an id the path table lacks.
    double getPathTimeLen(int pathId) const;
    // The store of path chains, by path id, that the fish of one path in this room share; null for one not stored.
    std::shared_ptr<BezierChain> getPathObject(int pathId) const;
    void setPathObject(int pathId, std::shared_ptr<BezierChain> chain);

private:
    std::unique_ptr<catch_fish::RoomInfo> _roomInfo;
    std::optional<int32_t> _vipRoomId;
    bool _switching = false;
    std::map<int, std::shared_ptr<BezierChain>> _pathObjects;
};

}  // namespace ondavel
